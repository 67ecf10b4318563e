/*
 * Picks the preloaded advert that matches kind and passes itself along as the AdvertShowing,
 * through which the advert's outcome comes back as a transition.
 */
#include "frame/ControllAds.h"

#include "frame/InterstitialAdAsset.h"
#include "frame/RewardedAdAsset.h"

ControllAds::ControllAds() : _PlatformServices(std::make_shared<PlatformServices>()) {}

void ControllAds::OnStateBegin() {
    const std::shared_ptr<PlatformServices> services = _PlatformServices.Value();
    // Looked up again on each entry; missing services leave both pointers null, which leads to
    // Fail below.
    interstitialAd = services ? services->interstitialAdAsset : nullptr;
    rewardedAd = services ? services->rewardedAdAsset : nullptr;
    switch (kind) {
        case AdKind::Rewarded:
            if (rewardedAd) {
                rewardedAd->RewardedShow(this);
            } else {
                Fail();
            }
            break;
        case AdKind::NonRewardedx:
            if (interstitialAd) {
                interstitialAd->InterstitialShow(this);
            } else {
                Fail();
            }
            break;
    }
}
