/*
 * Drives a menu's keyboard and controller focus through a FocusGroup that is made once, then given
 * its targets and opened each time the state begins, and closed when it ends. Only the
 * controller's Start is read here, from the frame's key events.
 */
#include "shell/MenuKeys.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusGroup.h"

void MenuKeys::OnStateAwake() {
    engine::Required(_Start, "MenuKeys._Start");
    m_group = &gameObject().AddComponent<engine::FocusGroup>();
    m_group->SetMoves(engine::FocusGroup::Moves::Sequence);
    m_group->SetOutline(_Focus);
    if (engine::Button* back = _Back) {
        m_group->SetBack([back] { back->Press(); });
    }
}

int MenuKeys::focused() const { return m_group != nullptr ? std::max(0, m_group->focusedIndex()) : 0; }

void MenuKeys::OnStateBegin() {
    // Back from a dialog, the focus is where it was: on the item that opened it.
    const int keep = focused();
    std::vector<engine::Selectable*> targets(_Items.begin(), _Items.end());
    if (targets.empty()) {
        targets.push_back(_Start);
    }
    m_group->SetTargets(targets);
    m_group->FocusIndex(std::clamp(keep, 0, static_cast<int>(targets.size()) - 1));
    m_group->Open();
}

void MenuKeys::OnStateUpdate() {
    if (!m_group->TakesKeys()) {
        return;
    }
    for (const engine::KeyEvent& key : engine::Engine::Current().input().keyEvents()) {
        if (key.down && key.key == "Pad Start" && _Start->gameObject().activeInHierarchy()) {
            _Start->Press();
            return;
        }
    }
}

void MenuKeys::OnStateEnd() { m_group->Close(); }
