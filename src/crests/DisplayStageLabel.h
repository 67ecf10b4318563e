#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

struct KamonData;
struct KamonMaster;

// On entering: writes the stage's label on the text of the object that carries its state machine,
// as a player reads it: "Crest 16 · Stage 2" (the crest's number in the collection and the stage,
// both from 1), with the crest's name in place of its number once the crest is complete and its
// name known; "How to play" on the practice grid.
class DisplayStageLabel : public engine::fsm::StateBehaviour {
public:
    DisplayStageLabel();
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    FlexibleGameMaster _GameMaster;
    FlexibleProgressData _ProgressData;

    // The stored form of the label: the crest name's first four characters, "-", and the stage id as
    // stored with two digits, so stage 7 of k012abc reads "k012-07".
    static std::string Label(const std::string& kamonName, int stageId);
    // The label a player reads: number is the crest's in the collection (0: unknown), crest and data
    // (either may be absent) tell its name and whether it is complete.
    static std::string PlayerLabel(int number, const KamonMaster* crest, const KamonData* data, int stageId);

protected:
    void OnStateBegin() override;
};
