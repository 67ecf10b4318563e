#pragma once

#include <string>

#include "crests/DemoKamonNames.h"
#include "engine/fsm/StateMachine.h"

// On entering: hands out the demo's name at _GetIndex and the index of the next one (back to 0 after
// the last), then follows _LoopState; with no name to show it follows _NoLoopState and sets nothing.
class SetDemoKamonName : public engine::fsm::StateBehaviour {
public:
    SetDemoKamonName();
    FlexibleDemoKamonNames _DemoKamonNames;
    engine::fsm::Flexible<int> _GetIndex{0};
    engine::fsm::StateLink _LoopState;
    engine::fsm::StateLink _NoLoopState;
    engine::fsm::OutputSlot<std::string> _TargetKamonName;
    engine::fsm::OutputSlot<int> _OutIndex;

protected:
    void OnStateBegin() override;
};
