/*
 * Supplies adverts that the game draws itself, through the engine's advert interface. The service
 * makes an advert from a format, the mode and a function that picks a crest; Load marks it ready
 * after a short timer, and Show spends that load on a HouseAdvertPanel, whose callbacks are passed
 * on to the advert's owner. The timer and the panel's callbacks hold the advert weakly, and
 * Destroy silences whatever they still have to report.
 */
#include "services/HouseAdverts.h"

#include <cstring>
#include <random>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Watchers.h"
#include "records/GameMaster.h"
#include "records/ProgressData.h"
#include "services/HouseAdvertPanel.h"
#include "shell/Localize.h"

namespace {

using engine::AdvertFormat;

// The crest an advert shows, and its display name.
struct Crest {
    std::string name;
    std::string displayName;
};

class HouseAdvert final : public engine::Advert, public std::enable_shared_from_this<HouseAdvert> {
public:
    HouseAdvert(AdvertFormat format, HouseAdverts::Mode mode, std::function<Crest()> pick)
        : m_format(format), m_mode(mode), m_pick(std::move(pick)) {}

    // After Destroy, or for an interstitial in NoInterstitials mode, no timer starts and neither
    // onLoaded nor onFailedToLoad is called.
    void Load() override {
        if (m_destroyed || (m_format == AdvertFormat::Interstitial && m_mode == HouseAdverts::Mode::NoInterstitials)) {
            return;
        }
        engine::Engine& engine = engine::Engine::Current();
        std::weak_ptr<HouseAdvert> self = weak_from_this();
        engine.timers().After(
            nullptr, HouseAdverts::kLoadSeconds, [&engine] { return engine.time().Now(engine::TimeKind::Unscaled); },
            [self] {
                // The advert may have been released or destroyed during the half second of
                // waiting: the weak pointer covers the first case, the flag an owner that still
                // holds it.
                const auto advert = self.lock();
                if (!advert || advert->m_destroyed) {
                    return;
                }
                if (advert->m_mode == HouseAdverts::Mode::Fail) {
                    if (advert->m_format == AdvertFormat::Interstitial) {
                        if (advert->onFailedToLoad) advert->onFailedToLoad("no house advert to show (KENMORA_ADS=fail)");
                    } else if (advert->onLoaded) {
                        advert->onLoaded();  // but it is never ready to show
                    }
                    return;
                }
                advert->m_loaded = true;
                if (advert->onLoaded) advert->onLoaded();
            });
    }
    bool IsLoaded() const override { return m_loaded && !m_destroyed; }
    void Show() override {
        if (!IsLoaded()) {
            return;
        }
        // One load pays for one showing: a second Show does nothing until a load has completed
        // again.
        m_loaded = false;
        const Crest crest = m_pick();
        HouseAdvertPanel& panel = HouseAdvertPanel::Show(m_format, crest.name, crest.displayName);
        std::weak_ptr<HouseAdvert> self = weak_from_this();
        panel.onEarned = [self] {
            if (auto advert = self.lock(); advert && !advert->m_destroyed && advert->onEarnedReward) advert->onEarnedReward();
        };
        panel.onClosed = [self] {
            if (auto advert = self.lock(); advert && !advert->m_destroyed) {
                // Cleared before the owner hears of it, so a Destroy called from onClosed finds no
                // panel to remove.
                advert->m_panel = nullptr;
                if (advert->onClosed) advert->onClosed();
            }
        };
        m_panel = &panel.gameObject();
    }
    void Destroy() override {
        m_destroyed = true;
        if (engine::GameObject* panel = m_panel.get()) {
            engine::Destroy(*panel);
        }
    }

private:
    AdvertFormat m_format;
    HouseAdverts::Mode m_mode;
    std::function<Crest()> m_pick;
    bool m_loaded = false;
    bool m_destroyed = false;
    engine::Ref<engine::GameObject> m_panel;
};

}  // namespace

HouseAdverts::HouseAdverts(Mode mode) : m_mode(mode) {}

HouseAdverts::Mode HouseAdverts::ModeFromSetting(const char* value) {
    if (value != nullptr && std::strcmp(value, "fail") == 0) {
        return Mode::Fail;
    }
    if (value != nullptr && std::strcmp(value, "off") == 0) {
        return Mode::NoInterstitials;
    }
    return Mode::Normal;
}

void HouseAdverts::Initialize(std::function<void()> done) {
    if (done) {
        done();
    }
}

std::shared_ptr<engine::Advert> HouseAdverts::Create(engine::AdvertFormat format, const std::string& /*unitId*/) {
    // Runs at each showing, not at creation, so it sees the progress of that moment. It uses the
    // service's own m_master, so the service must still exist when one of its adverts is shown.
    auto pick = [this]() -> Crest {
        // A master that failed to load stays null and is tried again at the next showing.
        if (!m_master) {
            m_master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
        }
        if (!m_master || m_master->kamonMasters.empty()) {
            return {};
        }
        // Only a crest the player has completed: an advert must not show what a map still hides.
        const auto progress = ProgressData::LoadProgressData();
        std::vector<const KamonMaster*> complete;
        for (const KamonMaster& crest : m_master->kamonMasters) {
            const KamonData* data = progress->Find(crest.kamonName);
            if (data != nullptr && data->kamonState == KamonState::Complete) {
                complete.push_back(&crest);
            }
        }
        if (complete.empty()) {
            return {};  // the title art
        }
        static std::mt19937 random{std::random_device{}()};
        // Both bounds are included: with 3 complete crests the index is 0, 1 or 2. The empty list
        // has to be handled above, or size() - 1 would wrap round to a huge index.
        const KamonMaster& crest = *complete[std::uniform_int_distribution<std::size_t>(0, complete.size() - 1)(random)];
        return {crest.kamonName, crest.DisplayName(Localize::GetLocalizeKey())};
    };
    return std::make_shared<HouseAdvert>(format, m_mode, pick);
}
