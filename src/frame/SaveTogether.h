#pragma once

#include <memory>

#include "engine/fsm/StateMachine.h"
#include "engine/platform/StoredRecords.h"

// Put first in a state: every record the state's other behaviours save is written in one write when
// the state is left, so a stop in between keeps all of them or none.
class SaveTogether : public engine::fsm::StateBehaviour {
protected:
    void OnStateBegin() override { m_write = std::make_unique<engine::StoredRecords::Together>(); }
    void OnStateEnd() override { m_write.reset(); }

private:
    std::unique_ptr<engine::StoredRecords::Together> m_write;
};
