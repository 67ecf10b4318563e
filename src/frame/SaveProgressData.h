#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// On entering: saves the progress record.
class SaveProgressData : public engine::fsm::StateBehaviour {
public:
    SaveProgressData();
    FlexibleProgressData _ProgressData;

protected:
    void OnStateBegin() override;
};
