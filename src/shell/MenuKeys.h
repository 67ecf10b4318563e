#pragma once

#include <functional>
#include <vector>

#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
class FocusGroup;
class GameObject;
}  // namespace engine

// The keys of a plain menu while its state is active: Return, Z or Space (controller A) touches the
// focused item (_Start when the menu has no _Items), the controller's Start touches _Start; Escape,
// X or Backspace (controller B) touches _Back, when there is one, else runs _BackAction. With _Items, Down or Right moves the
// focus (drawn by _Focus) to the next item and Up or Left to the previous; it opens on the first, and
// when the state is entered again it stays on the item last focused.
class MenuKeys : public engine::fsm::StateBehaviour {
public:
    engine::Button* _Start = nullptr;
    engine::Button* _Back = nullptr;
    std::function<void()> _BackAction;
    std::vector<engine::Button*> _Items;
    engine::GameObject* _Focus = nullptr;

    int focused() const;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
    void OnStateEnd() override;

private:
    engine::FocusGroup* m_group = nullptr;
};
