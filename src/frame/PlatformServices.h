#pragma once

#include <memory>

#include "engine/fsm/Slots.h"

class InterstitialAdAsset;
class RewardedAdAsset;

// The two preloaded adverts, made at a screen's start and carried through its graph.
struct PlatformServices {
    std::shared_ptr<InterstitialAdAsset> interstitialAdAsset;
    std::shared_ptr<RewardedAdAsset> rewardedAdAsset;
};

using FlexiblePlatformServices = engine::fsm::Flexible<std::shared_ptr<PlatformServices>>;
using InputSlotPlatformServices = engine::fsm::InputSlot<std::shared_ptr<PlatformServices>>;
using OutputSlotPlatformServices = engine::fsm::OutputSlot<std::shared_ptr<PlatformServices>>;
using PlatformServicesVariable = std::shared_ptr<PlatformServices>;
