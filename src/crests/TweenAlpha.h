#pragma once

#include "engine/fsm/StateMachine.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// On entering: fades the group of _Target, and that of _Target2 when one is set, to _EndValue over
// _Duration with _Ease; _NextState follows when the first is done.
class TweenAlpha : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _NextState;
    engine::fsm::Flexible<engine::GameObject*> _Target{nullptr};
    engine::fsm::Flexible<engine::GameObject*> _Target2{nullptr};
    engine::fsm::Flexible<float> _EndValue{0.0f};
    engine::fsm::Flexible<float> _Duration{0.0f};
    engine::Ease _Ease = engine::Ease::Linear;

    void OnEndAnime() { Transition(_NextState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::CanvasGroup* _targetCanvas = nullptr;
    engine::CanvasGroup* _targetCanvas2 = nullptr;
};
