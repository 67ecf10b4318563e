#pragma once

#include <memory>
#include <string>

#include "engine/platform/Adverts.h"

struct GameMaster;

// The desktop's advertising service: house adverts drawn by the game itself, each showing one of
// its own crests. A load completes kLoadSeconds after it starts (on the main thread). In Fail mode
// no advert can be shown: an interstitial's every load fails (and is tried again), and a rewarded
// one reports its load but has expired when it is shown, so the offer leads to the no-advert notice.
// In NoInterstitials mode an interstitial never finishes loading, so none shows.
class HouseAdverts final : public engine::AdvertService {
public:
    enum class Mode { Normal, Fail, NoInterstitials };
    static constexpr double kLoadSeconds = 0.5;

    explicit HouseAdverts(Mode mode);
    // The mode KENMORA_ADS asks for: "fail", "off", or anything else (or unset) for Normal.
    static Mode ModeFromSetting(const char* value);

    void Initialize(std::function<void()> done) override;
    std::shared_ptr<engine::Advert> Create(engine::AdvertFormat format, const std::string& unitId) override;

private:
    Mode m_mode;
    std::shared_ptr<GameMaster> m_master;  // the crests adverts show, read at the first showing
};
