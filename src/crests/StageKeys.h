#pragma once

#include <vector>

#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
class CanvasGroup;
class FocusGroup;
class GameObject;
class Image;
}  // namespace engine

// The crest map's keys while its state is active. Arrow keys or the d-pad move a visible focus to the
// nearest touchable tile (or the back, share or reward button) in that direction; Return, Z or Space
// (A) touches the focused one; Escape, X or Backspace (B) is the back button. The focus opens on the
// tile of _StageId when it can be touched, else on the next tile that can, else on the back button;
// back from sharing it stays on the share button. A touch or the mouse hides it until a key is
// pressed again. Nothing happens while _TilesGroup blocks no touches (a stage is starting) or a
// dialog is open.
class StageTimesView;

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
    // Optional: solved tiles with a time take the focus too, to show it (a confirm key does nothing there).
    StageTimesView* _Times = nullptr;

    // Where the focus is: a tile's stage id, kBack, kShare or kReward.
    static constexpr int kBack = -1;
    static constexpr int kShare = -2;
    static constexpr int kReward = -3;
    int focused() const;
    // Whether the focus is drawn (keys are in use and the map takes them).
    bool focusShown() const;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
    void OnStateEnd() override;

private:
    bool Touchable(int stage) const;

    engine::FocusGroup* m_group = nullptr;
};
