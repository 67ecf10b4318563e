#pragma once

#include <memory>
#include <string>

#include "frame/AdvertAnswers.h"

namespace engine {
class Advert;
}
class AdvertShowing;

// The interstitial advert: one advert object at a time, a fresh one loading after every showing,
// and a retry 3 s after a load fails. The service's events are handled on the main thread.
class InterstitialAdAsset {
public:
    static constexpr double kRetrySeconds = 3;

    InterstitialAdAsset();
    virtual ~InterstitialAdAsset();
    InterstitialAdAsset(const InterstitialAdAsset&) = delete;
    InterstitialAdAsset& operator=(const InterstitialAdAsset&) = delete;

    // Keeps the unit identifier and starts the first load.
    virtual void Init(std::string id);
    // Shows the advert, or tells controllAds it failed when none is loaded.
    virtual void InterstitialShow(AdvertShowing* controllAds);
    // A load failed: 3 s later the advert object is replaced and loads again.
    virtual void OnAdLoadFailed(const std::string& error);
    // The player closed it: a fresh one starts loading, then the showing state goes on.
    virtual void OnAdClosed();
    // Replaces the advert object with a new one for _id, subscribed, and loads it.
    virtual void AdRequest();

    const std::shared_ptr<engine::Advert>& advert() const { return _interstitialAd; }

protected:
    std::string _id;
    std::shared_ptr<engine::Advert> _interstitialAd;
    AdvertShowing* _controllAds = nullptr;

private:
    void DestroyAdvert();
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // answers and retries check it
    AdvertAnswers m_answers;
};
