#pragma once

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "frame/PlatformServices.h"

// On entering: starts the analytics service's dependency check (when it answers, the app-open event
// is logged, or one line names why no reports are kept; nothing waits for it) and the advertising
// service, once a run each; then preloads one interstitial and one rewarded advert for this screen,
// the reward button (_PushReward, may be none) shown while a rewarded one is ready, and sets them
// as _Output. No links.
class InitPlatformServices : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<engine::GameObject*> _PushReward{nullptr};
    OutputSlotPlatformServices _Output;

protected:
    void OnStateBegin() override;
};
