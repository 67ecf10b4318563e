#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
}

// On entering: the solved picture shrinks onto the tile of stage _ClearStageId over _sec, InBack, so
// that it ends 90 by 90 at the tile's centre; _NextState follows when it has landed.
class TweenAnimeCompleateFit : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _NextState;
    engine::fsm::Flexible<int> _ClearStageId{0};
    engine::fsm::Flexible<float> _sec{0.0f};
    engine::GameObject* _target = nullptr;

    void OnEndAnime() { Transition(_NextState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    int _xx = 0;
    int _yy = 0;
};
