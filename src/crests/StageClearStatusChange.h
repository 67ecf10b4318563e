#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

namespace engine::fsm {
class ParameterContainer;
}

// On entering: records the solved stage _ClearStageId of crest _KamonName as complete in the
// progress, publishes the progress again and lowers the pending clear ("IsStageClear" false,
// "ClearStageId" 0), then reports the clear: the engine's level-complete with the stage that was
// cleared, the service's "clear_kamon_count" (complete crests, four digits) and "stage_clear". No links. A crest or stage the progress does not hold is reported in one line
// and nothing is recorded.
class StageClearStatusChange : public engine::fsm::StateBehaviour {
public:
    StageClearStatusChange();
    engine::fsm::Flexible<int> _ClearStageId{0};
    engine::fsm::Flexible<std::string> _KamonName;
    FlexibleProgressData _ProgressData;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
};
