#include "frame/RewardedAdAsset.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Adverts.h"
#include "engine/rx/Watchers.h"
#include "frame/ControllAds.h"

RewardedAdAsset::RewardedAdAsset() : m_mailbox(engine::Engine::Current().mailbox()) {}

RewardedAdAsset::~RewardedAdAsset() {
    if (_rewardedAd) {
        _rewardedAd->Destroy();
    }
}

void RewardedAdAsset::Init(std::string id, engine::GameObject* pushReward) {
    _id = std::move(id);
    _PushReward = pushReward;
    AdRequest();
}

void RewardedAdAsset::ShowButton(bool shown) {
    if (engine::GameObject* button = _PushReward.get()) {
        button->SetActive(shown);
    }
}

void RewardedAdAsset::RewardedShow(ControllAds* controllAds) {
    _controllAds = controllAds;
    if (!_rewardedAd || !_rewardedAd->IsLoaded()) {
        if (controllAds != nullptr) {
            controllAds->Fail();
        }
        return;
    }
    ShowButton(false);
    _isEarned = false;
    _rewardedAd->Show();
}

void RewardedAdAsset::OnAdLoaded() { ShowButton(true); }

void RewardedAdAsset::OnAdLoadFailed(const std::string& /*error*/) {
    engine::Engine& engine = engine::Engine::Current();
    std::weak_ptr<int> alive = m_alive;
    engine.timers().After(
        nullptr, kRetrySeconds, [&engine] { return engine.time().Now(engine::TimeKind::Unscaled); },
        [this, alive] {
            if (!alive.expired()) AdRequest();
        });
}

void RewardedAdAsset::OnUserEarnedReward() { _isEarned = true; }

void RewardedAdAsset::OnAdClosed() {
    AdRequest();
    if (ControllAds* showing = _controllAds) {
        _controllAds = nullptr;
        if (_isEarned) {
            showing->Next();
        } else {
            showing->Back();
        }
    }
}

void RewardedAdAsset::AdRequest() {
    // The old object is let go, not destroyed: it may still be closing.
    _rewardedAd = engine::Adverts::Get().Create(engine::AdvertFormat::Rewarded, _id);
    const std::shared_ptr<engine::Engine::Mailbox> mailbox = m_mailbox;
    const std::weak_ptr<int> alive = m_alive;
    auto onMain = [mailbox, alive](std::function<void()> call) {
        mailbox->Post([alive, call = std::move(call)] {
            if (!alive.expired()) call();
        });
    };
    _rewardedAd->onLoaded = [this, onMain] { onMain([this] { OnAdLoaded(); }); };
    _rewardedAd->onFailedToLoad = [this, onMain](const std::string& error) {
        onMain([this, error] { OnAdLoadFailed(error); });
    };
    _rewardedAd->onEarnedReward = [this, onMain] { onMain([this] { OnUserEarnedReward(); }); };
    _rewardedAd->onClosed = [this, onMain] { onMain([this] { OnAdClosed(); }); };
    _rewardedAd->Load();
}
