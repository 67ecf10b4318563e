#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: starts the analytics service's dependency check; when it answers, the app-open event
// is logged, or, when the service cannot keep reports, one line names why. Nothing waits for it.
// The advertising services join here once the game has them. No links.
class InitPlatformServices : public engine::fsm::StateBehaviour {
protected:
    void OnStateBegin() override;
};
