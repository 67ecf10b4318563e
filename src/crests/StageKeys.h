#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

// The crest map's keys while its state is active. Arrow keys or the d-pad move a visible focus to the
// nearest touchable tile (or the back button) in that direction; Return, Z or Space (A) touches the
// focused one; Escape, X or Backspace (B) is the back button. The focus opens on the tile of _StageId
// when it can be touched, else on the first tile that can, else on the back button; back from
// sharing it stays on the share button. A touch or the mouse hides it until a key is pressed again.
// Nothing happens while _TilesGroup blocks no touches (a stage is starting) or a dialog is open.
class StageKeys : public engine::fsm::StateBehaviour {
public:
    std::vector<engine::GameObject*> _stageParts;
    engine::Button* _Back = nullptr;
    // A button beside the tiles the focus can reach while it is shown (the share button), or none.
    engine::Button* _Share = nullptr;
    // The reward button, while it is shown.
    engine::Button* _Reward = nullptr;
    engine::Image* _Focus = nullptr;
    engine::CanvasGroup* _TilesGroup = nullptr;
    engine::fsm::Flexible<int> _StageId{0};
    // The outline's size around a tile and around the back button, in the focus's own units.
    engine::Vec2 _TileFocusSize{0, 0};
    engine::Vec2 _BackFocusSize{0, 0};
    engine::Vec2 _ShareFocusSize{0, 0};
    engine::Vec2 _RewardFocusSize{0, 0};

    // The focused tile's stage id, -1 for the back button, -2 for the share button, -3 for the reward.
    int focused() const { return m_focused; }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
    void OnStateUpdate() override;
    void OnStateLateUpdate() override;
    void OnStateEnd() override;

private:
    bool Touchable(int stage) const;
    engine::Button* ButtonAt(int place) const;
    void Move(engine::Vec2 direction);
    engine::Vec2 FocusPosition(int stage) const;

    int m_focused = -1;
    bool m_shown = true;
    long m_enteredFrame = 0;
};
