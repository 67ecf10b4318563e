#include "frame/InterstitialAdAsset.h"

#include "engine/platform/Adverts.h"
#include "engine/rx/Watchers.h"
#include "frame/ControllAds.h"

InterstitialAdAsset::InterstitialAdAsset() : m_mailbox(engine::Engine::Current().mailbox()) {}

InterstitialAdAsset::~InterstitialAdAsset() { DestroyAdvert(); }

void InterstitialAdAsset::Init(std::string id) {
    _id = std::move(id);
    AdRequest();
}

void InterstitialAdAsset::InterstitialShow(ControllAds* controllAds) {
    _controllAds = controllAds;
    if (_interstitialAd && _interstitialAd->IsLoaded()) {
        _interstitialAd->Show();
    } else if (controllAds != nullptr) {
        controllAds->Fail();
    }
}

void InterstitialAdAsset::OnAdLoadFailed(const std::string& /*error*/) {
    engine::Engine& engine = engine::Engine::Current();
    std::weak_ptr<int> alive = m_alive;
    engine.timers().After(
        nullptr, kRetrySeconds, [&engine] { return engine.time().Now(engine::TimeKind::Unscaled); },
        [this, alive] {
            if (!alive.expired()) {
                DestroyAdvert();
                AdRequest();
            }
        });
}

void InterstitialAdAsset::OnAdClosed() {
    DestroyAdvert();
    AdRequest();
    if (ControllAds* showing = _controllAds) {
        _controllAds = nullptr;
        showing->Next();
    }
}

void InterstitialAdAsset::AdRequest() {
    _interstitialAd = engine::Adverts::Get().Create(engine::AdvertFormat::Interstitial, _id);
    const std::shared_ptr<engine::Engine::Mailbox> mailbox = m_mailbox;
    const std::weak_ptr<int> alive = m_alive;
    _interstitialAd->onFailedToLoad = [this, mailbox, alive](const std::string& error) {
        mailbox->Post([this, alive, error] {
            if (!alive.expired()) OnAdLoadFailed(error);
        });
    };
    _interstitialAd->onClosed = [this, mailbox, alive] {
        mailbox->Post([this, alive] {
            if (!alive.expired()) OnAdClosed();
        });
    };
    _interstitialAd->Load();
}

void InterstitialAdAsset::DestroyAdvert() {
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
}
