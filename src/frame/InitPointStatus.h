#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

class NowPointTextController;
namespace engine {
class GameObject;
}

// On entering: shows the points of _ProgressData on the current-points text. No links.
class InitPointStatus : public engine::fsm::StateBehaviour {
public:
    InitPointStatus();
    FlexibleProgressData _ProgressData;
    engine::GameObject* _NowPointTextObject = nullptr;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    NowPointTextController* _NowPointText = nullptr;
};
