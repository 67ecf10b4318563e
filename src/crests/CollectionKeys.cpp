/*
 * Holds the focus as an item index, not as a cell, because the list reuses its cells while
 * scrolling. A key move changes the index and scrolls its row into view; Target() then finds the
 * cell showing that item and hands its button to the focus group as the sole target. The group is
 * made in OnStateAwake, which the other state callbacks depend on.
 */
#include "crests/CollectionKeys.h"

#include <algorithm>

#include "crests/CellView.h"
#include "crests/DisplayKamonIcons.h"
#include "crests/RowCellView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"

void CollectionKeys::OnStateAwake() {
    engine::Required(_List, "CollectionKeys._List");
    engine::Required(_Focus, "CollectionKeys._Focus");
    engine::Required(_Back, "CollectionKeys._Back");
    m_group = &gameObject().AddComponent<engine::FocusGroup>();
    m_group->SetOutline(&_Focus->gameObject());
    m_group->SetArrowHandler([this](engine::ArrowStep step) { return Arrow(step); });
    m_group->SetConfirmHandler([this](engine::Selectable*) { return Confirm(); });
    engine::Button* back = _Back;
    m_group->SetBack([back] { back->Press(); });
}

void CollectionKeys::OnStateBegin() {
    const std::string name = _KamonName.Value();
    const auto& items = _List->data();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item->master.kamonName == name; });
    // A name that no item has, or an empty list, gives index 0.
    m_focused = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    m_onReward = false;
    KeepInView();
    m_group->Open();
    Target();
}

void CollectionKeys::OnStateEnd() { m_group->Close(); }

bool CollectionKeys::RewardShown() const {
    return _Reward != nullptr && _Reward->gameObject().activeInHierarchy() && _Reward->IsInteractable();
}

void CollectionKeys::MoveFocus(int by) {
    const int count = static_cast<int>(_List->data().size());
    if (count == 0) {
        return;
    }
    // A move past either end stops at the end: with 10 items in rows of four, down from 8 asks for
    // 12 and lands on 9.
    m_focused = std::clamp(m_focused + by, 0, count - 1);
    KeepInView();
}

void CollectionKeys::KeepInView() {
    engine::ListView& list = *_List->scroller;
    // Integer division gives the row: with three per row, index 7 is in row 2, so its top is 2 *
    // kRowSize. The max keeps the divisor from being zero.
    const float top = static_cast<float>(m_focused / std::max(1, _List->numberOfCellsPerRow)) * DisplayKamonIcons::kRowSize;
    const float bottom = top + DisplayKamonIcons::kRowSize;
    // Scrolls only as far as needed, and not at all when the row is already fully in view.
    if (top < list.scrollPosition()) {
        list.SetScrollPosition(top);
    } else if (bottom > list.scrollPosition() + list.viewportHeight()) {
        list.SetScrollPosition(bottom - list.viewportHeight());
    }
}

// Skips inactive rows and cells without data, whose index could otherwise match; null means no
// active row holds the item.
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

bool CollectionKeys::Arrow(engine::ArrowStep step) {
    const int row = std::max(1, _List->numberOfCellsPerRow);
    if (m_onReward) {
        // Down or left leaves the button. m_focused was not touched meanwhile, so the focus
        // returns to the same crest.
        m_onReward = !(step.y < 0 || step.x < 0);
    } else if (step.y > 0 && m_focused < row && RewardShown()) {
        m_onReward = true;
    } else {
        // Up is positive y while indices grow downwards, hence the minus: in rows of four, down
        // adds 4.
        MoveFocus(step.x - step.y * row);
    }
    Target();
    return true;
}

bool CollectionKeys::Confirm() {
    if (m_onReward && RewardShown()) {
        _Reward->Press();
        return true;
    }
    // Also reached when the reward button has gone. The list may have been scrolled since the last
    // key, so the row is brought back first.
    KeepInView();
    if (RowCellView* cell = FocusedCell()) {
        if (auto* button = cell->gameObject().GetComponent<engine::Button>()) {
            button->Press();
        }
    }
    return true;
}

void CollectionKeys::Target() {
    engine::Selectable* target = nullptr;
    if (m_onReward) {
        target = _Reward;
    } else if (RowCellView* cell = FocusedCell()) {
        target = cell->gameObject().GetComponent<engine::Button>();
    }
    m_group->SetTargets({target});
    // -1 leaves nothing focused when no cell shows the item.
    m_group->FocusIndex(target != nullptr ? 0 : -1);
    m_group->PlaceOutline();
}

void CollectionKeys::OnStateLateUpdate() {
    if (m_onReward && !RewardShown()) {
        m_onReward = false;  // the offer has gone
    }
    // The rows are recycled as the list scrolls: the focused crest's cell may be another one now.
    Target();
}
