/*
 * Keeps the keys' focus as an index into each group's targets, and one list of open groups, shared
 * by the whole program, that settles which group hears the keys. Open puts a group in the list and
 * Close takes it out. Update turns the frame's key events into moves, confirms and back calls, and
 * records whether the outline shows. LateUpdate then mends a lost focus, places the outline and
 * announces the control, in that order, so the last two see the mended focus.
 */
#include "engine/ui/FocusGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The open groups, the one opened last at the back.
std::vector<FocusGroup*>& OpenGroups() {
    // Holds plain pointers, so a group must leave before it dies; OnDisable and OnDestroy both
    // call Close for that.
    static std::vector<FocusGroup*> groups;
    return groups;
}

// How many canvas units one of the object's own units is.
float CanvasScale(const GameObject& object) {
    // The length of (a, b) gives the scale even when the object is turned: a = 0, b = 2 gives 2.
    // One axis stands for both.
    const Affine2 m = object.rect().CanvasMatrix();
    return std::sqrt(m.a * m.a + m.b * m.b);
}

}  // namespace

FocusGroup* FocusGroup::Top() { return OpenGroups().empty() ? nullptr : OpenGroups().back(); }

// Looks through the whole list, not just the top.
bool FocusGroup::ModalOpen() {
    const auto& groups = OpenGroups();
    return std::any_of(groups.begin(), groups.end(), [](const FocusGroup* g) { return g->m_modal; });
}

void FocusGroup::SetTargets(std::vector<Selectable*> targets) {
    // Read before the list is cleared, since focused() looks the index up in it.
    Selectable* keep = focused();
    m_targets.clear();
    for (Selectable* target : targets) {
        m_targets.emplace_back(target);
    }
    // The old index means nothing in the new list. With B focused in {A, B}, a new list {B, C}
    // puts the focus at 0; a list without B leaves it at -1.
    m_focused = -1;
    if (keep != nullptr) {
        Focus(keep);
    }
}

void FocusGroup::SetOutline(GameObject* outline, Vec2 margin) {
    m_outline = outline;
    m_margin = margin;
}

void FocusGroup::Open() {
    // Keeps a group that is opened twice in the list once, and lets its focused control be
    // announced again.
    Close();
    auto& groups = OpenGroups();
    // A screen's group goes under the dialogs that are open.
    auto at = groups.end();
    // With a screen S1 and a dialog D open, a new screen S2 gives S1, S2, D, while a new dialog
    // goes to the end. The modal flag is read only here, so it must be set before Open.
    if (!m_modal) {
        at = std::find_if(groups.begin(), groups.end(), [](const FocusGroup* g) { return g->m_modal; });
    }
    groups.insert(at, this);
    m_open = true;
    // The outline shows for a player using keys; one using a pointer sees it from the first key.
    m_shown = Engine::Current().input().KeysInUse();
    // TakesKeys refuses this frame, so the key press that opened the group does not also act in
    // it.
    m_openedFrame = Engine::Current().time().frameCount();
}

// May be called on a closed group: erasing an absent entry changes nothing.
void FocusGroup::Close() {
    m_announced = nullptr;
    std::erase(OpenGroups(), this);
    m_open = false;
    if (GameObject* outline = m_outline.get()) {
        outline->SetActive(false);
    }
}

bool FocusGroup::TakesKeys() const {
    return m_open && Top() == this && Engine::Current().time().frameCount() != m_openedFrame &&
           !(m_blocked && m_blocked());
}

// The group's own test runs last, so it is asked only about targets that are active and
// interactable.
bool FocusGroup::Available(const Selectable* target) const {
    return target != nullptr && target->gameObject().activeInHierarchy() && target->IsInteractable() &&
           (!m_available || m_available(*target));
}

Selectable* FocusGroup::focused() const {
    if (m_focused < 0 || m_focused >= static_cast<int>(m_targets.size())) {
        return nullptr;
    }
    return m_targets[static_cast<std::size_t>(m_focused)].get();
}

// A null or unlisted target leaves the focus where it was, whereas FocusIndex clears it for an
// index out of range. Neither checks that the target is available.
void FocusGroup::Focus(Selectable* target) {
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i].get() == target && target != nullptr) {
            m_focused = static_cast<int>(i);
            return;
        }
    }
}

void FocusGroup::FocusIndex(int index) {
    m_focused = index >= 0 && index < static_cast<int>(m_targets.size()) ? index : -1;
}

void FocusGroup::Move(ArrowStep step) {
    const Selectable* from = focused();
    if (m_moves == Moves::Sequence) {
        // Right and Down step forward. With no focus (-1), Down starts at 0 and Up finds nothing.
        // The walk skips unavailable targets and stops at the ends without wrapping: from 0 with 1
        // unavailable, Down lands on 2.
        const int by = step.x > 0 || step.y < 0 ? 1 : -1;
        for (int i = m_focused + by; i >= 0 && i < static_cast<int>(m_targets.size()); i += by) {
            if (Available(m_targets[static_cast<std::size_t>(i)].get())) {
                m_focused = i;
                return;
            }
        }
        return;
    }
    if (from == nullptr) {
        return;
    }
    std::vector<Vec2> places;
    // Maps a candidate back to its target. With the focus on 0 and target 1 unavailable, indices
    // is {2, 3}, so an answer of 1 means target 3.
    std::vector<int> indices;
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const Selectable* target = m_targets[i].get();
        if (static_cast<int>(i) != m_focused && Available(target)) {
            places.push_back(WorldPosition(*target));
            indices.push_back(static_cast<int>(i));
        }
    }
    const int next = NearestInDirection(WorldPosition(*from), places, {static_cast<float>(step.x), static_cast<float>(step.y)});
    if (next >= 0) {
        m_focused = indices[static_cast<std::size_t>(next)];
    }
}

void FocusGroup::Confirm() {
    Selectable* target = focused();
    // The handler is asked before the availability check, so it can receive a null or unavailable
    // target.
    if (m_confirm && m_confirm(target)) {
        return;
    }
    if (!Available(target)) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(target)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<Toggle*>(target)) {
        toggle->SetIsOn(!toggle->isOn());
    }
}

void FocusGroup::Update() {
    InputSystem& input = Engine::Current().input();
    // Comes before the TakesKeys check, so a group that is covered or blocked while an arrow is
    // held still hears its release.
    if (m_open && m_arrowUp) {
        for (const KeyEvent& key : input.keyEvents()) {
            if (const ArrowStep step = ArrowStepOf(key.key); !key.down && step.any()) {
                m_arrowUp(step);
            }
        }
    }
    if (!TakesKeys()) {
        return;
    }
    for (const KeyEvent& key : input.keyEvents()) {
        if (!key.down) {
            continue;
        }
        // Any key shows the outline; an arrow moves the focus only once it is shown.
        const bool wasShown = m_shown;
        // The arrow that only brings the outline back is not offered to m_arrow either.
        if (const ArrowStep step = ArrowStepOf(key.key); step.any()) {
            m_shown = true;
            if (wasShown && !(m_arrow && m_arrow(step))) {
                Move(step);
            }
        } else if (IsConfirmKey(key.key)) {
            // m_shown changes after the call so that the handler can still read the earlier state.
            // The return drops the frame's remaining keys, as confirming may have closed this
            // group or opened another.
            Confirm();
            m_shown = true;
            return;
        } else if (m_back && (IsBackKey(key.key) || (m_dialogBack && key.key == "Pad Back"))) {
            // Set before the call, with nothing touched after it, because going back may close the
            // group.
            m_shown = true;
            m_back();
            return;
        } else if (m_other) {
            // A key given to this handler leaves the outline as it was. A back key also ends up
            // here when no back action is set.
            m_other(key.key);
            return;
        } else {
            m_shown = true;
        }
    }
    // A touch or a click hides the outline until the next key.
    if (!input.pointersDown().empty()) {
        m_shown = false;
    }
}

void FocusGroup::LateUpdate() {
    // The fallback is not tested itself: if it is unavailable too, it takes the focus but
    // PlaceOutline shows nothing.
    if (Selectable* fallback = m_fallback.get(); m_open && fallback != nullptr && !Available(focused())) {
        Focus(fallback);
    }
    PlaceOutline();
    AnnounceFocus();
}

namespace {
// The text a control shows: its own, else its row's (a switch beside its label).
std::string LabelOf(const Selectable& target) {
    if (const Text* text = target.gameObject().GetComponentInChildren<Text>(); text != nullptr && !text->text().empty()) {
        return text->text();
    }
    if (const GameObject* row = target.gameObject().parent(); row != nullptr) {
        if (const Text* text = row->GetComponentInChildren<Text>(); text != nullptr) {
            return text->text();
        }
    }
    return {};
}
}  // namespace

void FocusGroup::AnnounceFocus() {
    // Counts as no target while another group is on top, so the control is announced again when
    // that group closes.
    const Selectable* target = m_open && Top() == this ? focused() : nullptr;
    if (target == m_announced) {
        return;
    }
    // Stored before the label is looked up, so a control without one is not searched again every
    // frame.
    m_announced = target;
    if (target == nullptr) {
        return;
    }
    if (std::string label = LabelOf(*target); !label.empty()) {
        Platform::Get().Announce(label);
    }
}

void FocusGroup::PlaceOutline() {
    GameObject* outline = m_outline.get();
    if (outline == nullptr) {
        return;
    }
    const Selectable* target = focused();
    // Being on top is not required, so a screen's outline can stay visible under a dialog.
    const bool show = m_open && m_shown && Available(target) && !(m_blocked && m_blocked());
    outline->SetActive(show);
    if (!show) {
        return;
    }
    PlaceOutlineAround(*outline, *target, m_margin);
}

void PlaceOutlineAround(GameObject& outline, const Selectable& target, Vec2 margin) {
    const float own = CanvasScale(outline);
    // Converts the target's size to canvas units, then to the outline's own. A target 100 wide at
    // scale 2, with an outline at scale 1 and a margin of 24, gives 224. The lower bound avoids
    // dividing by zero.
    const Vec2 size = target.rect().sizeDelta() * (CanvasScale(target.gameObject()) / std::max(own, 1e-6f));
    outline.rect().SetSizeDelta(size + margin);
    SetWorldPosition(outline, WorldPosition(target));
}

}  // namespace engine
