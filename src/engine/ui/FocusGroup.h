#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/KeyRoles.h"

namespace engine {

class GameObject;
class Selectable;

// The keys' focus on a screen or a dialog: one of its controls has it, drawn with an outline around
// the control's own rectangle. The arrows move it (to the nearest control that way, or through the
// controls in order), a confirm key touches the focused control, a back key takes the group's way
// back. Groups that are open stack: only the one on top takes keys, and a dialog's (modal) group is
// always above a screen's, so the screen rests under the dialog. Keys reach a group from the frame
// after it opens. The outline shows only while keys are in use: a group opens without it until a
// key is pressed, a touch or a click hides it, and the first arrow after that only shows the focus
// where it was.
class FocusGroup : public Component {
public:
    // How arrows move the focus.
    enum class Moves {
        Nearest,   // to the nearest available control in the arrow's direction
        Sequence,  // Down or Right to the next available control in order, Up or Left to the previous
    };
    // The outline's margin around the focused control, in the outline's units.
    static constexpr Vec2 kOutlineMargin{24, 24};

    // Targets, in order. A target is available while it is active and takes input, and passes the
    // group's own test when it has one.
    void SetTargets(std::vector<Selectable*> targets);
    void SetAvailable(std::function<bool(const Selectable& target)> available) { m_available = std::move(available); }
    void SetMoves(Moves moves) { m_moves = moves; }
    // Asked first with every arrow: true when it handled the arrow itself (a slider's Left and Right,
    // a list's rows).
    void SetArrowHandler(std::function<bool(ArrowStep step)> handler) { m_arrow = std::move(handler); }
    // Told of every arrow let go while the group is open (a slider's held arrow stops repeating).
    void SetArrowReleaseHandler(std::function<void(ArrowStep step)> handler) { m_arrowUp = std::move(handler); }
    // Asked first with a confirm key (shown() still tells whether the outline was shown): true when it
    // handled it. Otherwise the focused button is pressed or the focused toggle flipped.
    void SetConfirmHandler(std::function<bool(Selectable* target)> handler) { m_confirm = std::move(handler); }
    // What any other key pressed does (none: nothing).
    void SetOtherKeys(std::function<void(const std::string& key)> other) { m_other = std::move(other); }
    // What a back key does; none: back keys do nothing. Dialogs also take the controller's Back.
    void SetBack(std::function<void()> back, bool dialog = false) {
        m_back = std::move(back);
        m_dialogBack = dialog;
    }
    // A dialog's group: above every screen's.
    void SetModal(bool modal) { m_modal = modal; }
    // Where the focus goes when the focused target is no longer available (a button that hid).
    void SetFallback(Selectable* fallback) { m_fallback = fallback; }
    // While this answers true the group takes no keys (a stage is starting).
    void SetBlocked(std::function<bool()> blocked) { m_blocked = std::move(blocked); }
    // The outline the group places and sizes around its focused target (hidden while none is).
    void SetOutline(GameObject* outline, Vec2 margin = kOutlineMargin);

    // Opens the group on top of the open ones; keys reach it from the next frame.
    void Open();
    // Closes it and hides its outline.
    void Close();
    bool isOpen() const { return m_open; }
    // Whether this group takes keys now: open, on top, not blocked.
    bool TakesKeys() const;

    void Focus(Selectable* target);
    void FocusIndex(int index);
    Selectable* focused() const;
    int focusedIndex() const { return m_focused; }
    // Moves the focus as an arrow does.
    void Move(ArrowStep step);
    bool shown() const { return m_shown; }
    GameObject* outline() const { return m_outline.get(); }
    void SetShown(bool shown) { m_shown = shown; }
    bool Available(const Selectable* target) const;
    int targetCount() const { return static_cast<int>(m_targets.size()); }

    // Places the outline around the focused target now (it is placed after every frame's updates).
    void PlaceOutline();

    // The open group on top, or none; whether a modal group is open.
    static FocusGroup* Top();
    static bool ModalOpen();

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Close(); }
    void OnDestroy() override { Close(); }

private:
    void Confirm();
    // Tells a screen reader the focused control's label when the focus came to it (in the group
    // on top).
    void AnnounceFocus();

    std::vector<Ref<Selectable>> m_targets;
    std::function<bool(const Selectable&)> m_available;
    std::function<bool(ArrowStep)> m_arrow;
    std::function<void(ArrowStep)> m_arrowUp;
    std::function<bool(Selectable*)> m_confirm;
    std::function<void(const std::string&)> m_other;
    std::function<void()> m_back;
    std::function<bool()> m_blocked;
    Ref<GameObject> m_outline;
    Ref<Selectable> m_fallback;
    Vec2 m_margin = kOutlineMargin;
    Moves m_moves = Moves::Nearest;
    int m_focused = -1;
    bool m_shown = true;
    bool m_open = false;
    bool m_dialogBack = false;
    bool m_modal = false;
    long m_openedFrame = -1;
    const Selectable* m_announced = nullptr;
};

// Places and sizes outline round target's rectangle, margin wider, in whatever canvases they lie.
void PlaceOutlineAround(GameObject& outline, const Selectable& target, Vec2 margin);

}  // namespace engine
