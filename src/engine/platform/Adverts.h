#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The two kinds of full-screen advert.
enum class AdvertFormat { Interstitial, Rewarded };

// One advert object of the advertising service, for one unit identifier. The owner sets the
// handlers it wants before loading; the service may call them on any thread.
class Advert {
public:
    virtual ~Advert() = default;
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onEarnedReward;  // rewarded adverts only
    std::function<void()> onClosed;

    // Starts loading it with a default request.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows it over everything; onClosed follows when the player closes it.
    virtual void Show() = 0;
    // Frees it; no handler is called afterwards.
    virtual void Destroy() = 0;
};

// The advertising service, as the game uses it.
class AdvertService {
public:
    virtual ~AdvertService() = default;
    // Starts the service once; done runs when it has started.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<Advert> Create(AdvertFormat format, const std::string& unitId) = 0;
};

// The installed advertising service.
class Adverts {
public:
    static void Install(std::shared_ptr<AdvertService> service);
    // The installed service; a RecordingAdverts until another is installed.
    static AdvertService& Get();
};

// An advert that does what a test tells it to: finish or fail its load, earn, close.
class RecordingAdvert final : public Advert {
public:
    RecordingAdvert(AdvertFormat kind, std::string unit) : format(kind), unitId(std::move(unit)) {}
    const AdvertFormat format;
    const std::string unitId;
    int loads = 0;
    int shows = 0;
    bool loaded = false;
    bool destroyed = false;

    void Load() override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    // The service's answers, as they would arrive.
    void FinishLoad() {
        loaded = true;
        if (onLoaded && !destroyed) onLoaded();
    }
    void FailLoad(const std::string& error = "no fill") {
        if (onFailedToLoad && !destroyed) onFailedToLoad(error);
    }
    void Earn() {
        if (onEarnedReward && !destroyed) onEarnedReward();
    }
    void Close() {
        loaded = false;
        if (onClosed && !destroyed) onClosed();
    }
};

// Hands out RecordingAdverts and keeps every one it made, newest last.
class RecordingAdverts final : public AdvertService {
public:
    int initializations = 0;
    std::vector<std::shared_ptr<RecordingAdvert>> created;

    void Initialize(std::function<void()> done) override {
        ++initializations;
        if (done) done();
    }
    std::shared_ptr<Advert> Create(AdvertFormat format, const std::string& unitId) override {
        created.push_back(std::make_shared<RecordingAdvert>(format, unitId));
        return created.back();
    }
    // The newest advert of a format, or null.
    std::shared_ptr<RecordingAdvert> Newest(AdvertFormat format) const {
        for (auto it = created.rbegin(); it != created.rend(); ++it) {
            if ((*it)->format == format) return *it;
        }
        return nullptr;
    }
};

}  // namespace engine
