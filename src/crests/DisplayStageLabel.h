#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"

// On entering: writes the stage's label on the text of the object that carries its state machine:
// the crest name's first four characters, "-", and the stage id as stored with two digits, so stage
// 7 of k012abc reads "k012-07".
class DisplayStageLabel : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};

    static std::string Label(const std::string& kamonName, int stageId);

protected:
    void OnStateBegin() override;
};
