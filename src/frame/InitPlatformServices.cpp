/*
 * Starts the analytics and advert services on the first entry of a run, then builds a new pair of
 * adverts on each entry and publishes them through _Output.
 */
#include "frame/InitPlatformServices.h"

#include <string>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Analytics.h"
#include "frame/InterstitialAdAsset.h"
#include "frame/RewardedAdAsset.h"

namespace {
bool g_started = false;  // the services start once a run, however many screens preload adverts
}

void InitPlatformServices::OnStateBegin() {
    if (!g_started) {
        // Set before the calls, so a later entry skips the start even if the dependency check has
        // not answered yet.
        g_started = true;
        engine::AnalyticsService::CheckDependencies([](bool available) {
            if (available) {
                engine::AnalyticsService::LogAppOpen();
            } else {
                engine::Log::Error("analytics: the dependency status is unavailable; no reports are kept");
            }
        });
        engine::Adverts::Get().Initialize([] {});
    }
    auto interstitial = std::make_shared<InterstitialAdAsset>();
    interstitial->Init(std::string(CO::INTERSTITIAL_ID));
    auto rewarded = std::make_shared<RewardedAdAsset>();
    rewarded->Init(std::string(CO::REWARDED_ID), _PushReward.Value());
    auto services = std::make_shared<PlatformServices>();
    services->interstitialAdAsset = std::move(interstitial);
    services->rewardedAdAsset = std::move(rewarded);
    // Published last, once both adverts are in place and Init has been called on them, so a reader
    // of _Output does not meet a half-filled bundle.
    _Output.SetValue(std::move(services));
}
