#include "frame/RewardedAdAsset.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Adverts.h"
#include "frame/AdvertShowing.h"

RewardedAdAsset::RewardedAdAsset() : m_answers(m_alive) {}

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

void RewardedAdAsset::RewardedShow(AdvertShowing* controllAds) {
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

void RewardedAdAsset::OnAdLoaded() {
    // The key comes back once the gain it earned has floated where it stands.
    const double since = engine::Engine::Current().time().Now(engine::TimeKind::Unscaled) - m_earnedAt;
    if (since < kButtonBackSeconds) {
        m_answers.After(kButtonBackSeconds - since, [this] { ShowButton(_rewardedAd && _rewardedAd->IsLoaded()); });
        return;
    }
    ShowButton(true);
}

void RewardedAdAsset::OnAdLoadFailed(const std::string& /*error*/) {
    m_answers.After(kRetrySeconds, [this] { AdRequest(); });
}

// The reward is granted (and saved) at once, while the advert still shows it was earned: a quit
// before the advert closes keeps it.
void RewardedAdAsset::OnUserEarnedReward() {
    _isEarned = true;
    m_earnedAt = engine::Engine::Current().time().Now(engine::TimeKind::Unscaled);
    if (AdvertShowing* showing = std::exchange(_controllAds, nullptr)) {
        showing->Next();
    }
}

void RewardedAdAsset::OnAdClosed() {
    AdRequest();
    if (AdvertShowing* showing = std::exchange(_controllAds, nullptr)) {
        showing->Back();  // closed before its reward
    }
}

void RewardedAdAsset::AdRequest() {
    // The old object is let go, not destroyed: it may still be closing.
    _rewardedAd = engine::Adverts::Get().Create(engine::AdvertFormat::Rewarded, _id);
    _rewardedAd->onLoaded = [this, answers = m_answers] { answers.OnMainThread([this] { OnAdLoaded(); }); };
    _rewardedAd->onFailedToLoad = [this, answers = m_answers](const std::string& error) {
        answers.OnMainThread([this, error] { OnAdLoadFailed(error); });
    };
    _rewardedAd->onEarnedReward = [this, answers = m_answers] {
        answers.OnMainThread([this] { OnUserEarnedReward(); });
    };
    _rewardedAd->onClosed = [this, answers = m_answers] { answers.OnMainThread([this] { OnAdClosed(); }); };
    _rewardedAd->Load();
}
