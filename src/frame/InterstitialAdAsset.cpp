/*
 * Keeps an interstitial advert in a cycle of request, show, destroy and request again. AdRequest
 * subscribes to the advert's events, which reach the handlers through m_answers; a failed load
 * leads back to AdRequest after a delay, a close does so at once.
 */
#include "frame/InterstitialAdAsset.h"

#include "engine/platform/Adverts.h"
#include "frame/AdvertShowing.h"

InterstitialAdAsset::InterstitialAdAsset() : m_answers(m_alive) {}

InterstitialAdAsset::~InterstitialAdAsset() { DestroyAdvert(); }

void InterstitialAdAsset::Init(std::string id) {
    _id = std::move(id);
    AdRequest();
}

void InterstitialAdAsset::InterstitialShow(AdvertShowing* controllAds) {
    _controllAds = controllAds;
    if (_interstitialAd && _interstitialAd->IsLoaded()) {
        _interstitialAd->Show();
    } else if (controllAds != nullptr) {
        controllAds->Fail();
    }
}

void InterstitialAdAsset::OnAdLoadFailed(const std::string& /*error*/) {
    m_answers.After(kRetrySeconds, [this] {
        DestroyAdvert();
        AdRequest();
    });
}

void InterstitialAdAsset::OnAdClosed() {
    DestroyAdvert();
    AdRequest();
    // Cleared before the call, so a showing started from within Next keeps its own pointer, and a
    // second close event notifies nobody.
    if (AdvertShowing* showing = _controllAds) {
        _controllAds = nullptr;
        showing->Next();
    }
}

void InterstitialAdAsset::AdRequest() {
    _interstitialAd = engine::Adverts::Get().Create(engine::AdvertFormat::Interstitial, _id);
    // Each handler holds its own copy of m_answers, so it need not reach it through this, which
    // may be gone when the service answers.
    _interstitialAd->onFailedToLoad = [this, answers = m_answers](const std::string& error) {
        answers.OnMainThread([this, error] { OnAdLoadFailed(error); });
    };
    _interstitialAd->onClosed = [this, answers = m_answers] { answers.OnMainThread([this] { OnAdClosed(); }); };
    _interstitialAd->Load();
}

void InterstitialAdAsset::DestroyAdvert() {
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
}
