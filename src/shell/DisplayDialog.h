#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: opens the dialog _Dialog names and follows _NextState when it is closed, by its back
// button or by its backdrop, so that the flow never waits on a dialog that has gone. A dialog this
// version does not have opens nothing.
class DisplayDialog : public engine::fsm::StateBehaviour {
public:
    enum class Dialog : int { About = 0, Setting = 1 };

    Dialog _Dialog = Dialog::Setting;
    engine::fsm::StateLink _NextState;

protected:
    void OnStateBegin() override;
};
