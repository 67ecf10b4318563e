#include "shell/MenuKeys.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusGroup.h"

void MenuKeys::OnStateAwake() {
    engine::Required(_Start, "MenuKeys._Start");
    m_group = &gameObject().AddComponent<engine::FocusGroup>();
    m_group->SetMoves(engine::FocusGroup::Moves::Sequence);
    m_group->SetOutline(_Focus);
    if (engine::Button* back = _Back) {
        m_group->SetBack([back] { back->Press(); });
    } else if (_BackAction) {
        m_group->SetBack(_BackAction);
    }
    // The controller's Start starts; any other key only shows the focus, as it does everywhere.
    engine::FocusGroup* group = m_group;
    engine::Button* start = _Start;
    m_group->SetOtherKeys([group, start](const std::string& key) {
        if (key == "Pad Start" && start->gameObject().activeInHierarchy()) {
            start->Press();
        } else {
            group->SetShown(true);
        }
    });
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

void MenuKeys::OnStateEnd() { m_group->Close(); }
