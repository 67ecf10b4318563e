#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

class NowPointTextController;
class ChangePointTextController;
namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::fsm {
class ParameterContainer;
}  // namespace engine::fsm

// On entering, for the crest the player touched in the list: an unlocked or complete crest leads on
// at once (_NextState, "KamonName" set); a sealed one is offered for 30 points (yes: Ok(), then
// _UnlockedState; no: _BackState), or, with fewer than 30 points, a notice says so (_BackState).
class CheckKamonLock : public engine::fsm::StateBehaviour {
public:
    CheckKamonLock();

    engine::fsm::StateLink _NextState;
    engine::fsm::StateLink _BackState;
    engine::fsm::StateLink _UnlockedState;
    FlexibleProgressData _ProgressData;
    engine::fsm::Flexible<std::string> _ClickKamonName;
    engine::GameObject* _NowPointTextObject = nullptr;
    engine::GameObject* _ChangePointTextObject = nullptr;
    engine::fsm::Flexible<engine::Vec3> _TouchPosition;
    std::shared_ptr<engine::AudioClip> _SeUnlock;
    engine::AudioSource* _AudioSource = nullptr;

    // The unlock: the floating -30 at the touch, 30 points fewer, the crest released and published,
    // the new points shown, the sound, the reports; then _UnlockedState.
    void Ok();
    void Back() { Transition(_BackState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    NowPointTextController* _NowPointText = nullptr;
    ChangePointTextController* _changePointTextController = nullptr;
    std::shared_ptr<ProgressData> _progressData;
};
