#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

// Follows _NextState when a key, button or pointer goes down in a frame after the one the state
// was entered in (so the press that led into the state does not also lead out of it). With
// _IgnoreArrows, the arrow keys and the d-pad do not count.
class OnAnyPress : public StateBehaviour {
public:
    StateLink _NextState;
    bool _IgnoreArrows = false;

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;

private:
    long m_enteredFrame = 0;
};

}  // namespace engine::fsm
