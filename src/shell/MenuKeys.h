#pragma once

#include <vector>

#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The keys of a plain menu while its state is active: Return, Z or Space (controller A) touches the
// focused item (_Start when the menu has no _Items), the controller's Start touches _Start; Escape,
// X or Backspace (controller B) touches _Back, when there is one. With _Items, Down or Right moves the
// focus (drawn by _Focus) to the next item and Up or Left to the previous; it opens on the first, and
// when the state is entered again it stays on the item last focused.
class MenuKeys : public engine::fsm::StateBehaviour {
public:
    engine::Button* _Start = nullptr;
    engine::Button* _Back = nullptr;
    std::vector<engine::Button*> _Items;
    engine::GameObject* _Focus = nullptr;

    int focused() const { return m_focused; }

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;
    void OnStateLateUpdate() override;
    void OnStateEnd() override;

private:
    engine::Button* Focused() const;

    long m_enteredFrame = 0;
    int m_focused = 0;
    bool m_shown = true;
};
