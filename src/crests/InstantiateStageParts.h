#pragma once

#include <string>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

class CommonScript;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// On entering: builds the crest map of _KamonName from the master and the progress. The background,
// the name plate and the frame follow the crest's state; each tile shows its stage's picture, framed
// by the crest's and the stage's state, and only the unsolved playable stages can be touched, none
// while a stage clear is still to be recorded. No links.
class InstantiateStageParts : public engine::fsm::StateBehaviour {
public:
    InstantiateStageParts();

    FlexibleGameMaster _GameMaster;
    FlexibleProgressData _ProgressData;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<bool> _IsStageClear{false};
    // The tiles by stage id, each with a StagePartsController.
    std::vector<engine::GameObject*> _stageParts;
    engine::GameObject* _stagePartsBack = nullptr;
    engine::GameObject* _stageName = nullptr;
    engine::GameObject* _stageNameText = nullptr;
    engine::GameObject* _stageWaku = nullptr;
    CommonScript* common = nullptr;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::Image* _back = nullptr;
    engine::Image* _stageName_back = nullptr;
    engine::Text* _stageName_text = nullptr;
};
