#pragma once

#include <memory>

#include "engine/fsm/StateMachine.h"
#include "frame/AdvertShowing.h"
#include "frame/PlatformServices.h"

// On entering: shows the advert of its kind from the screen's preloaded adverts. The advert's end
// follows a link: _NextState (an interstitial closed, or a rewarded advert watched to its reward,
// followed at the reward while the advert still shows), _BackState (a rewarded advert closed before
// its reward), _FaildState (none was loaded). A kind
// it does not know shows nothing, and the state stays until the graph moves on.
class ControllAds : public engine::fsm::StateBehaviour, public AdvertShowing {
public:
    enum class AdKind : int { NonRewardedx = 0, Rewarded = 1 };

    ControllAds();
    engine::fsm::StateLink _NextState;
    engine::fsm::StateLink _BackState;
    engine::fsm::StateLink _FaildState;
    FlexiblePlatformServices _PlatformServices;
    AdKind kind = AdKind::NonRewardedx;

    void Next() override { Transition(_NextState); }
    void Fail() override { Transition(_FaildState); }
    void Back() override { Transition(_BackState); }

protected:
    void OnStateBegin() override;

private:
    std::shared_ptr<InterstitialAdAsset> interstitialAd;
    std::shared_ptr<RewardedAdAsset> rewardedAd;
};
