/*
 * Decides on entry whether the touched crest opens at once, is offered for points or is refused,
 * and leaves by one of three links. OnStateBegin takes the progress record that Ok() later
 * changes, so Ok() relies on OnStateBegin having run. The dialog branches make no transition
 * themselves: the state waits until a button's listener makes one.
 */
#include "crests/CheckKamonLock.h"

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "frame/ChangePointTextController.h"
#include "frame/NowPointTextController.h"
#include "records/Parameters.h"
#include "shell/DialogHandler.h"
#include "shell/Localize.h"

CheckKamonLock::CheckKamonLock() : _ProgressData(std::make_shared<ProgressData>()) {}

// Looks the controllers up once as references, so Ok() uses both pointers without a null check.
void CheckKamonLock::OnStateAwake() {
    _parameterContainer = &engine::fsm::ParameterContainer::Scene();
    _NowPointText =
        &engine::RequiredComponent<NowPointTextController>(_NowPointTextObject, "CheckKamonLock._NowPointTextObject");
    _changePointTextController = &engine::RequiredComponent<ChangePointTextController>(
        _ChangePointTextObject, "CheckKamonLock._ChangePointTextObject");
}

void CheckKamonLock::OnStateBegin() {
    _progressData = _ProgressData.Value();
    const std::string name = _ClickKamonName.Value();
    const KamonData* data = _progressData->Find(name);
    if (data == nullptr) {
        engine::Log::Error("the progress has no crest " + engine::Log::Quoted(name) + " to open");
        Transition(_BackState);
        return;
    }
    if (data->kamonState != KamonState::Sealed) {
        _parameterContainer->Set(Param::KamonName, name);
        Transition(_NextState);
        return;
    }
    // PUT_UNLOCK_POINT is negative, so this tests the balance left after paying: 30 points pass
    // and leave 0, 29 are refused.
    if (_progressData->points + CO::PUT_UNLOCK_POINT < 0) {
        DialogHandler& notice = DialogHandler::ShowDialog(Localize::Get("MSG_LACK_POINTS_TITLE"),
                                                          Localize::Get("MSG_LACK_POINTS_TEXT"),
                                                          Localize::Get("MSG_BACK"), "");
        notice._okButton->onClick().AddListener([this] { Transition(_BackState); });
        return;
    }
    DialogHandler& question = DialogHandler::ShowDialog(
        Localize::Get("MSG_UNLOCK_TITLE"), Localize::Get("MSG_UNLOCK_TEXT"), Localize::Get("MSG_YES"), Localize::Get("MSG_NO"));
    question._okButton->onClick().AddListener([this] { Ok(); });
    question._ngButton->onClick().AddListener([this] { Transition(_BackState); });
}

void CheckKamonLock::Ok() {
    const std::string name = _ClickKamonName.Value();
    _changePointTextController->AnimeChangePoint(_TouchPosition.Value(), CO::PUT_UNLOCK_POINT);
    _progressData->points += CO::PUT_UNLOCK_POINT;
    if (KamonData* data = _progressData->Find(name)) {
        data->kamonState = KamonState::Release;
    }
    // Set before SetPoint below, which reads the total back through _ProgressData and not from the
    // local record.
    _parameterContainer->Set(Param::ProgressData, _progressData);
    _parameterContainer->Set(Param::KamonName, name);
    _NowPointText->SetPoint(_ProgressData.Value()->points);
    // The sound is optional: with no source or no clip the unlock carries on in silence.
    if (_AudioSource != nullptr && _SeUnlock) {
        _AudioSource->PlayOneShot(_SeUnlock);
    }
    engine::EngineAnalytics::LevelStart(name);
    engine::AnalyticsService::LevelStart(name);
    // Counts every crest that is not sealed, so complete ones and the one just released are
    // included: 10 crests with 6 still sealed report 4.
    const auto released = static_cast<long long>(_progressData->kamonDatas.size()) -
                          _progressData->Count(KamonState::Sealed);
    engine::EngineAnalytics::CustomEvent("kamon_start_all", {{"count", released}});
    Transition(_UnlockedState);
}
