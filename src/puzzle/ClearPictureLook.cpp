#include "puzzle/ClearPictureLook.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusGroup.h"

void ClearPictureLook::OnStateAwake() {
    engine::Required(_Share, "ClearPictureLook._Share");
    engine::Required(_Skip, "ClearPictureLook._Skip");
    engine::Required(_Focus, "ClearPictureLook._Focus");
    m_group = &gameObject().AddComponent<engine::FocusGroup>();
    m_group->SetTargets({_Share});
    m_group->SetOutline(_Focus);
    // Return presses the share button once an arrow has shown the focus on it; before that, it and
    // every key but an arrow go on.
    m_group->SetConfirmHandler([this](engine::Selectable*) {
        if (!m_group->shown()) {
            Transition(_NextState);
            return true;
        }
        return false;
    });
    m_group->SetBack([this] { Transition(_NextState); });
    m_group->SetOtherKeys([this](const std::string&) { Transition(_NextState); });
}

bool ClearPictureLook::focusShown() const { return m_group != nullptr && m_group->isOpen() && m_group->shown(); }

void ClearPictureLook::OnStateBegin() {
    engine::Engine& engine = engine::Engine::Current();
    m_enteredAt = engine.time().Now(engine::TimeKind::Scaled);
    _Skip->gameObject().SetActive(true);
    _Share->gameObject().SetActive(true);
    m_shareListener = _Share->onClick().AddListener([this] {
        m_shared = true;
        Transition(_ShareState);
    });
    m_skipListener = _Skip->onClick().AddListener([this] { Transition(_NextState); });
    // Back from sharing, the focus stays where it was.
    const bool shown = m_shared && m_group->shown();
    m_group->Open();
    m_group->FocusIndex(0);
    m_group->SetShown(shown);
}

void ClearPictureLook::OnStateUpdate() {
    engine::Engine& engine = engine::Engine::Current();
    if (!m_group->shown() && !m_shared) {
        if (engine.time().Now(engine::TimeKind::Scaled) - m_enteredAt >= _Seconds) {
            Transition(_NextState);
        } else {
            engine.RequestFrame();  // the picture goes on by itself on time
        }
    }
}

void ClearPictureLook::OnStateEnd() {
    _Share->onClick().RemoveListener(m_shareListener);
    _Skip->onClick().RemoveListener(m_skipListener);
    // Neither is in the picture the share takes.
    _Share->gameObject().SetActive(false);
    _Skip->gameObject().SetActive(false);
    m_group->Close();
}
