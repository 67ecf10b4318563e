#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/fsm/StateMachine.h"
#include "engine/input/KeyRoles.h"

class DisplayKamonIcons;
class RowCellView;
namespace engine {
class Button;
class FocusGroup;
class Image;
}  // namespace engine

// The collection list's keys while its state is active. Arrow keys or the d-pad move a visible focus
// from crest to crest (up and down by a row), scrolling the list to keep it in view; Return, Z or
// Space (A) touches the focused crest; Escape, X or Backspace (B) is the back button. The focus opens
// on the crest _KamonName names, else on the first; a touch or the mouse hides it until a key is
// pressed again. Up from the first row reaches the reward button while it is shown (Down or Left
// goes back to the crest).
class CollectionKeys : public engine::fsm::StateBehaviour {
public:
    DisplayKamonIcons* _List = nullptr;
    engine::Image* _Focus = nullptr;
    engine::Button* _Back = nullptr;
    engine::Button* _Reward = nullptr;
    engine::fsm::Flexible<std::string> _KamonName;

    int focused() const { return m_focused; }
    bool onReward() const { return m_onReward; }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
    void OnStateLateUpdate() override;
    void OnStateEnd() override;

private:
    // The list's own moves: by crests and rows, and up to the reward button.
    bool Arrow(engine::ArrowStep step);
    bool Confirm();
    void MoveFocus(int by);
    void KeepInView();
    // The cell that shows the focused crest, when its row is in view.
    RowCellView* FocusedCell() const;
    // Gives the focus group the control the focus is on now.
    void Target();

    bool RewardShown() const;

    engine::FocusGroup* m_group = nullptr;
    int m_focused = 0;
    bool m_onReward = false;
};
