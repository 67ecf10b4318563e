#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "puzzle/PazzleGameSlots.h"

namespace engine {
class GameObject;
}

// On entering (in the clear's write): stops the game's timer, notes the solve's time in the stage
// records and saves them, and shows the time, with "New best" when it is one, on the texts of the
// solved banner.
class RecordStageTime : public engine::fsm::StateBehaviour {
public:
    FlexiblePazzleGame _Input;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    engine::GameObject* _timeText = nullptr;     // the solve's time
    engine::GameObject* _newBestText = nullptr;  // shown only for a new best

    bool newBest() const { return m_newBest; }
    int seconds() const { return m_seconds; }

protected:
    void OnStateBegin() override;

private:
    bool m_newBest = false;
    int m_seconds = 0;
};
