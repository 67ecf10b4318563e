#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// On entering the collection: makes the place name a crest (the one it names, else the first of the
// master), so that the place saved with it resumes the list, not the title, after a quit.
class KeepCollectionPlace : public engine::fsm::StateBehaviour {
public:
    KeepCollectionPlace();
    FlexibleGameMaster _GameMaster;

protected:
    void OnStateBegin() override;
};
