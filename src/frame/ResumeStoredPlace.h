#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// On entering: decides whether the start-up resumes the scene of the stored place. It follows
// _ResumeState when the place names the crest map of a crest the master has, or a playable stage of
// one; _CollectionState when the place is the title scene with a crest named (the player was in the
// list of crests); otherwise _TitleState, reporting a place that no longer exists in one line.
// The place is not changed; a grid in progress of a stage that is no longer one to play (the
// master now shows it from the start) is dropped, with one line.
class ResumeStoredPlace : public engine::fsm::StateBehaviour {
public:
    ResumeStoredPlace();
    engine::fsm::Flexible<std::string> _SceneName;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId;
    FlexibleGameMaster _GameMaster;
    engine::fsm::StateLink _ResumeState;
    engine::fsm::StateLink _TitleState;
    engine::fsm::StateLink _CollectionState;

    // Why the place cannot be resumed, or empty when it can.
    static std::string Misfit(const std::string& sceneName, const std::string& kamonName, int stageId,
                              const GameMaster& master);

    // Deletes the stored grid in progress when the master has no stage to play it belongs to.
    static void DropUnplayableRecord(const GameMaster& master);

protected:
    void OnStateBegin() override;
};
