#pragma once

#include <memory>
#include <string>

#include "frame/AdvertAnswers.h"
#include "engine/core/Object.h"

namespace engine {
class Advert;
class GameObject;
}  // namespace engine
class AdvertShowing;

// The rewarded advert: the reward button shows while one is loaded; a showing earns only when the
// service reports the reward before it closes; a fresh one starts loading as the old one closes,
// and a failed load is tried again 3 s later. The service's events are handled on the main thread.
class RewardedAdAsset {
public:
    static constexpr double kRetrySeconds = 3;
    // The reward button stays hidden this long after a reward: its floating gain shows there.
    static constexpr double kButtonBackSeconds = 2;

    RewardedAdAsset();
    virtual ~RewardedAdAsset();
    RewardedAdAsset(const RewardedAdAsset&) = delete;
    RewardedAdAsset& operator=(const RewardedAdAsset&) = delete;

    // Keeps the unit identifier and the reward button (may be none) and starts the first load.
    virtual void Init(std::string id, engine::GameObject* pushReward);
    // Shows the advert and hides the button, or tells controllAds it failed when none is loaded.
    virtual void RewardedShow(AdvertShowing* controllAds);
    virtual void OnAdLoaded();
    virtual void OnAdLoadFailed(const std::string& error);
    // The showing state goes on at once, while the advert still shows.
    virtual void OnUserEarnedReward();
    // A fresh one starts loading; a showing state still waiting (no reward came) goes back.
    virtual void OnAdClosed();
    // Replaces the advert object with a new one for _id, subscribed, and loads it.
    virtual void AdRequest();

    const std::shared_ptr<engine::Advert>& advert() const { return _rewardedAd; }
    bool isEarned() const { return _isEarned; }

protected:
    std::string _id;
    std::shared_ptr<engine::Advert> _rewardedAd;
    AdvertShowing* _controllAds = nullptr;
    bool _isEarned = false;
    engine::Ref<engine::GameObject> _PushReward;

private:
    void ShowButton(bool shown);
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // answers and retries check it
    double m_earnedAt = -1e9;
    AdvertAnswers m_answers;
};
