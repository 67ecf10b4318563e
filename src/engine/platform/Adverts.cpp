/*
 * Holds the one advert service the program shares, created on first use; installing null puts a
 * new RecordingAdverts in its place.
 */
#include "engine/platform/Adverts.h"

namespace engine {

namespace {
std::shared_ptr<AdvertService>& Installed() {
    static std::shared_ptr<AdvertService> service = std::make_shared<RecordingAdverts>();
    return service;
}
}  // namespace

void Adverts::Install(std::shared_ptr<AdvertService> service) {
    Installed() = service ? std::move(service) : std::make_shared<RecordingAdverts>();
}

AdvertService& Adverts::Get() { return *Installed(); }

}  // namespace engine
