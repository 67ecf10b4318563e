#include "crests/StageKeys.h"

#include "crests/StagePartsController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "shell/DialogHandler.h"
#include "shell/KeyRoles.h"

void StageKeys::OnStateAwake() {
    engine::Required(_Back, "StageKeys._Back");
    engine::Required(_Focus, "StageKeys._Focus");
    engine::Required(_TilesGroup, "StageKeys._TilesGroup");
    for (engine::GameObject* tile : _stageParts) {
        engine::RequiredComponent<StagePartsController>(tile, "StageKeys._stageParts");
    }
}

engine::Button* StageKeys::ButtonAt(int place) const {
    if (place == -1) {
        return _Back;
    }
    if (place == -2 && _Share != nullptr && _Share->gameObject().activeInHierarchy()) {
        return _Share;
    }
    if (place == -3 && _Reward != nullptr && _Reward->gameObject().activeInHierarchy()) {
        return _Reward;
    }
    return nullptr;
}

bool StageKeys::Touchable(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(_stageParts.size())) {
        return false;
    }
    engine::GameObject& tile = *_stageParts[static_cast<std::size_t>(stage)];
    return tile.activeInHierarchy() && tile.GetComponent<StagePartsController>()->raycastTarget();
}

void StageKeys::OnStateBegin() {
    m_enteredFrame = engine::Engine::Current().time().frameCount();
    m_shown = true;
    // Back from sharing, the focus stays on the share button.
    if (m_focused == -2 && ButtonAt(-2) != nullptr) {
        return;
    }
    m_focused = -1;
    if (Touchable(_StageId.Value())) {
        m_focused = _StageId.Value();
    } else {
        for (int stage = 0; stage < static_cast<int>(_stageParts.size()); ++stage) {
            if (Touchable(stage)) {
                m_focused = stage;
                break;
            }
        }
    }
}

engine::Vec2 StageKeys::FocusPosition(int stage) const {
    if (stage < 0) {
        engine::Button* button = ButtonAt(stage);
        return engine::WorldPosition(button != nullptr ? *button : *_Back);
    }
    return engine::WorldPosition(*_stageParts[static_cast<std::size_t>(stage)]);
}

void StageKeys::Move(engine::Vec2 direction) {
    std::vector<engine::Vec2> places;
    std::vector<int> stages;
    for (int stage = -3; stage < static_cast<int>(_stageParts.size()); ++stage) {
        if (stage != m_focused && (stage < 0 ? ButtonAt(stage) != nullptr : Touchable(stage))) {
            places.push_back(FocusPosition(stage));
            stages.push_back(stage);
        }
    }
    const int next = engine::NearestInDirection(FocusPosition(m_focused), places, direction);
    if (next >= 0) {
        m_focused = stages[static_cast<std::size_t>(next)];
    }
}

void StageKeys::OnStateUpdate() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine.time().frameCount() == m_enteredFrame || DialogHandler::OpenCount() > 0 ||
        !_TilesGroup->blocksRaycasts()) {
        return;
    }
    engine::InputSystem& input = engine.input();
    for (const engine::KeyEvent& key : input.keyEvents()) {
        if (!key.down) {
            continue;
        }
        const std::string& k = key.key;
        const bool wasShown = m_shown;
        m_shown = true;
        // The first arrow after a touch only shows the focus where it was.
        if (const ArrowStep step = ArrowStepOf(k); step.any()) {
            if (wasShown) {
                Move({static_cast<float>(step.x), static_cast<float>(step.y)});
            }
        } else if (IsConfirmKey(k)) {
            if (m_focused < 0) {
                if (engine::Button* button = ButtonAt(m_focused)) {
                    button->Press();
                }
            } else if (Touchable(m_focused)) {
                if (auto* button = _stageParts[static_cast<std::size_t>(m_focused)]->GetComponent<engine::Button>()) {
                    button->Press();
                }
            }
            return;
        } else if (IsBackKey(k)) {
            _Back->Press();
            return;
        } else {
            m_shown = wasShown;
        }
    }
    if (!input.pointersDown().empty()) {
        m_shown = false;
    }
}

void StageKeys::OnStateLateUpdate() {
    if (m_focused < -1 && ButtonAt(m_focused) == nullptr) {
        m_focused = -1;  // the share or reward button has gone
    }
    const bool show = m_shown && _TilesGroup->blocksRaycasts() && (m_focused < 0 || Touchable(m_focused));
    _Focus->gameObject().SetActive(show);
    if (show) {
        _Focus->rect().SetSizeDelta(m_focused == -1   ? _BackFocusSize
                                    : m_focused == -2 ? _ShareFocusSize
                                    : m_focused == -3 ? _RewardFocusSize
                                                      : _TileFocusSize);
        engine::SetWorldPosition(_Focus->gameObject(), FocusPosition(m_focused));
    }
}

void StageKeys::OnStateEnd() { _Focus->gameObject().SetActive(false); }
