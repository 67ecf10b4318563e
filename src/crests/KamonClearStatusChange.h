#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

namespace engine::fsm {
class ParameterContainer;
}

// On entering: when no stage of crest _KamonName is left incomplete, marks the crest complete,
// reports it (level complete at index 100, the service's level end, "kamon_complete_all" with the
// count of complete crests to both sinks) and follows _KamonClearState; otherwise follows _KamonNotClearState. Publishes the progress either way.
// A crest the progress does not hold counts as not complete, reported in one line.
class KamonClearStatusChange : public engine::fsm::StateBehaviour {
public:
    KamonClearStatusChange();
    engine::fsm::Flexible<std::string> _KamonName;
    FlexibleProgressData _ProgressData;
    engine::fsm::StateLink _KamonClearState;
    engine::fsm::StateLink _KamonNotClearState;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
};
