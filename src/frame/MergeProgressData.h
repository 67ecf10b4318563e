#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// Adds a sealed entry to the progress for every master crest it lacks, and gives an entry whose
// list of stage states is not one per master stage (a damaged record) exactly one per stage: the
// missing ones as a new entry has them, the extra ones dropped; a repair keeps the stored text and
// tells the player once. A stage the master now shows from the start (Open) counts as complete, and
// a crest in play with nothing left to solve is complete (one line in the log). Output
// _MergedProgressData is the same progress object, changed in place.
class MergeProgressData : public engine::fsm::Calculator {
public:
    MergeProgressData();
    FlexibleProgressData _ProgressData;
    FlexibleGameMaster _GameMaster;
    OutputSlotProgressData _MergedProgressData;
    void OnCalculate() override;

    // The state a stage of kind starts in: an open stage is complete from the start.
    static StageState FirstState(StageKind kind);
    // Makes data's stage list one entry per stage of master; true when it had to change it.
    static bool RepairStages(KamonData& data, const KamonMaster& master);
    // Marks complete every stage of data the master makes Open, and the crest when it is in play and
    // no stage is left; true when it changed anything.
    static bool CompleteOpenStages(KamonData& data, const KamonMaster& master);
};
