/*
 * Grants the points of a rewarded advert and shows the result. OnStateAwake finds the container
 * and the two text controllers once; each entry then changes the progress object, hands it to the
 * scene's parameters and refreshes the label.
 */
#include "frame/RewardPointStatus.h"

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/ui/Canvas.h"
#include "frame/ChangePointStatus.h"
#include "frame/ChangePointTextController.h"
#include "frame/NowPointTextController.h"
#include "records/Parameters.h"

RewardPointStatus::RewardPointStatus() : _ProgressData(std::make_shared<ProgressData>()) {}

void RewardPointStatus::OnStateAwake() {
    _parameterContainer = &engine::fsm::ParameterContainer::Scene();
    _NowPointText = &engine::RequiredComponent<NowPointTextController>(_NowPointTextObject,
                                                                       "RewardPointStatus._NowPointTextObject");
    _changePointTextController = &engine::RequiredComponent<ChangePointTextController>(
        _ChangePointTextObject, "RewardPointStatus._ChangePointTextObject");
    // OnStateBegin dereferences this object to place the floating gain, so it is required up
    // front.
    engine::Required(_TouchObject, "RewardPointStatus._TouchObject");
}

void RewardPointStatus::OnStateBegin() {
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    const engine::Vec2 at = engine::WorldPosition(*_TouchObject);
    _changePointTextController->AnimeChangePoint({at.x, at.y, 0}, CO::GET_REWARD_POINT);
    // The gain is added before the progress is published and the label set, so both carry the new
    // total.
    ChangePointStatus::AddGain(*progress, CO::GET_REWARD_POINT);
    _parameterContainer->Set(Param::ProgressData, progress);
    // The sound is optional: without a source or a clip the reward still goes through.
    if (_AudioSource != nullptr && _SePointUp) {
        _AudioSource->PlayOneShot(_SePointUp);
    }
    _NowPointText->SetPoint(progress->points);
}
