#include "crests/CollectionKeys.h"

#include <algorithm>

#include "crests/CellView.h"
#include "crests/DisplayKamonIcons.h"
#include "crests/RowCellView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "shell/DialogHandler.h"
#include "shell/KeyRoles.h"

void CollectionKeys::OnStateBegin() {
    engine::Required(_List, "CollectionKeys._List");
    engine::Required(_Focus, "CollectionKeys._Focus");
    engine::Required(_Back, "CollectionKeys._Back");
    m_enteredFrame = engine::Engine::Current().time().frameCount();
    const std::string name = _KamonName.Value();
    const auto& items = _List->data();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item->master.kamonName == name; });
    m_focused = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    m_shown = true;
    m_onReward = false;
    m_cellFocusSize = _Focus->rect().sizeDelta();
    KeepInView();
}

bool CollectionKeys::RewardShown() const {
    return _Reward != nullptr && _Reward->gameObject().activeInHierarchy() && _Reward->IsInteractable();
}

void CollectionKeys::MoveFocus(int by) {
    const int count = static_cast<int>(_List->data().size());
    if (count == 0) {
        return;
    }
    m_focused = std::clamp(m_focused + by, 0, count - 1);
    KeepInView();
}

void CollectionKeys::KeepInView() {
    engine::ListView& list = *_List->scroller;
    const float top = static_cast<float>(m_focused / std::max(1, _List->numberOfCellsPerRow)) * DisplayKamonIcons::kRowSize;
    const float bottom = top + DisplayKamonIcons::kRowSize;
    if (top < list.scrollPosition()) {
        list.SetScrollPosition(top);
    } else if (bottom > list.scrollPosition() + list.viewportHeight()) {
        list.SetScrollPosition(bottom - list.viewportHeight());
    }
}

RowCellView* CollectionKeys::FocusedCell() const {
    for (const auto& child : _List->scroller->content().children()) {
        if (!child->activeSelf()) {
            continue;
        }
        if (const auto* row = child->GetComponent<CellView>()) {
            for (RowCellView* cell : row->rowCellViews) {
                if (cell->data() != nullptr && cell->DataIndex() == m_focused) {
                    return cell;
                }
            }
        }
    }
    return nullptr;
}

void CollectionKeys::OnStateUpdate() {
    engine::Engine& engine = engine::Engine::Current();
    engine::InputSystem& input = engine.input();
    if (engine.time().frameCount() == m_enteredFrame || DialogHandler::OpenCount() > 0) {
        return;
    }
    const int row = std::max(1, _List->numberOfCellsPerRow);
    for (const engine::KeyEvent& key : input.keyEvents()) {
        if (!key.down) {
            continue;
        }
        const std::string& k = key.key;
        const bool wasShown = m_shown;
        m_shown = true;
        // The first arrow after a touch only shows the focus where it was.
        if (const ArrowStep step = ArrowStepOf(k); step.any()) {
            if (!wasShown) {
                continue;
            }
            if (m_onReward) {
                m_onReward = !(step.y < 0 || step.x < 0);
            } else if (step.y > 0 && m_focused < row && RewardShown()) {
                m_onReward = true;
            } else {
                MoveFocus(step.x - step.y * row);
            }
        } else if (IsConfirmKey(k)) {
            if (m_onReward && RewardShown()) {
                _Reward->Press();
                return;
            }
            KeepInView();
            if (RowCellView* cell = FocusedCell()) {
                if (auto* button = cell->gameObject().GetComponent<engine::Button>()) {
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
    // A touch or a click hides the focus until the next key.
    for (const int pointer : input.pointersDown()) {
        (void)pointer;
        m_shown = false;
    }
}

void CollectionKeys::OnStateLateUpdate() {
    if (m_onReward && !RewardShown()) {
        m_onReward = false;  // the offer has gone
    }
    if (m_onReward) {
        _Focus->gameObject().SetActive(m_shown);
        _Focus->rect().SetSizeDelta(_Reward->gameObject().rect().sizeDelta() + engine::Vec2{16, 16});
        engine::SetWorldPosition(_Focus->gameObject(), engine::WorldPosition(*_Reward));
        return;
    }
    RowCellView* cell = m_shown ? FocusedCell() : nullptr;
    _Focus->gameObject().SetActive(cell != nullptr);
    if (cell != nullptr) {
        _Focus->rect().SetSizeDelta(m_cellFocusSize);
        engine::SetWorldPosition(_Focus->gameObject(), engine::WorldPosition(*cell));
    }
}
