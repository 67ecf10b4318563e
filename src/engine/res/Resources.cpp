/*
 * Forwards static resource calls to one provider shared by the whole process, turning its null or
 * empty results into ResourceError so that callers need no check. Install must come first: until
 * then each other call, PrefetchAtlas included, throws std::logic_error.
 */
#include "engine/res/Resources.h"

namespace engine {

namespace {
// A function-local static is built on first use, so Install works even during the start-up of
// other statics.
std::shared_ptr<ResourceProvider>& Installed() {
    static std::shared_ptr<ResourceProvider> provider;
    return provider;
}

ResourceProvider& Provider() {
    if (!Installed()) {
        throw std::logic_error("no resource provider is installed");
    }
    return *Installed();
}
}  // namespace

// Replaces the previous provider; installing null leaves none, and later calls throw.
void Resources::Install(std::shared_ptr<ResourceProvider> provider) { Installed() = std::move(provider); }

std::shared_ptr<const SpriteAtlas> Resources::LoadAtlas(std::string_view path) {
    auto atlas = Provider().LoadAtlas(path);
    if (!atlas) {
        throw ResourceError("atlas not found: " + std::string(path));
    }
    return atlas;
}

std::string Resources::LoadText(std::string_view path) {
    auto text = Provider().LoadText(path);
    if (!text) {
        throw ResourceError("text resource not found: " + std::string(path));
    }
    return *std::move(text);
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    auto sprite = Provider().LoadSprite(path);
    if (!sprite) {
        throw ResourceError("image not found: " + std::string(path));
    }
    return sprite;
}

std::string Resources::FilePath(std::string_view relative) { return Provider().FilePath(relative); }

void Resources::PrefetchAtlas(std::string_view path) { Provider().PrefetchAtlas(path); }

}  // namespace engine
