#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
class FocusGroup;
class GameObject;
}  // namespace engine

// The moment the finished picture is shown, with its share button. It follows _NextState (on to the
// map) after _Seconds, at any key but an arrow, or when _Skip (a catcher covering the screen behind
// the share button) is tapped; _ShareState when the share button is pressed. An arrow puts a visible
// focus on the share button and holds the picture until the player goes on; Return, Z or Space (A)
// then presses it. Once the picture has been shared it no longer goes on by itself, and the focus
// stays where it was.
class ClearPictureLook : public engine::fsm::StateBehaviour {
public:
    engine::Button* _Share = nullptr;
    engine::Button* _Skip = nullptr;
    engine::GameObject* _Focus = nullptr;
    float _Seconds = 2.5f;
    engine::fsm::StateLink _NextState;
    engine::fsm::StateLink _ShareState;

    bool focusShown() const;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
    void OnStateUpdate() override;
    void OnStateEnd() override;

private:
    engine::FocusGroup* m_group = nullptr;
    bool m_shared = false;  // the share button was pressed: no more going on by itself
    double m_enteredAt = 0;
    std::uint64_t m_shareListener = 0;
    std::uint64_t m_skipListener = 0;
};
