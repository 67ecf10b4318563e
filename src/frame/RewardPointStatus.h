#pragma once

#include <memory>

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

// On entering: adds the rewarded advert's points (never above the cap), floats the gain, plays the
// sound and shows the new points. No links: the graph goes on to save the progress.
class RewardPointStatus : public engine::fsm::StateBehaviour {
public:
    RewardPointStatus();
    FlexibleProgressData _ProgressData;
    engine::GameObject* _NowPointTextObject = nullptr;
    engine::GameObject* _ChangePointTextObject = nullptr;
    engine::GameObject* _TouchObject = nullptr;
    std::shared_ptr<engine::AudioClip> _SePointUp;
    engine::AudioSource* _AudioSource = nullptr;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    NowPointTextController* _NowPointText = nullptr;
    ChangePointTextController* _changePointTextController = nullptr;
};
