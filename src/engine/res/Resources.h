#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/res/SpriteAtlas.h"

namespace engine {

// Raised when a resource path names nothing that can be loaded; the message names the path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where resources come from: asset files for the app, memory for tests.
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    // The atlas at path (without file extension), or null when there is none.
    virtual std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view path) = 0;
    // The text resource at path (without file extension), or nothing when there is none.
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
    // The image at path (without file extension) as one sprite, or null.
    virtual std::shared_ptr<const Sprite> LoadSprite(std::string_view) { return nullptr; }
    // The file of a resource that is opened by name (a font, a sound), such as "fonts/ja.otf".
    virtual std::string FilePath(std::string_view relative) { return std::string(relative); }
    // Starts reading the atlas at path ahead of its first LoadAtlas, where the provider can (a
    // thread of its own); that LoadAtlas then waits for it and reports what it met.
    virtual void PrefetchAtlas(std::string_view) {}
};

// Resources loaded by path from the installed provider.
class Resources {
public:
    static void Install(std::shared_ptr<ResourceProvider> provider);
    // Throws ResourceError when the provider has no atlas at path, std::logic_error when none is installed.
    static std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view path);
    // Throws ResourceError when the provider has no text at path.
    static std::string LoadText(std::string_view path);
    // Throws ResourceError when the provider has no image at path.
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    static std::string FilePath(std::string_view relative);
    static void PrefetchAtlas(std::string_view path);
};

// Resources held in memory, for tests and tools.
class MemoryResources final : public ResourceProvider {
public:
    void AddAtlas(std::string path, std::shared_ptr<const SpriteAtlas> atlas) {
        m_atlases.insert_or_assign(std::move(path), std::move(atlas));
    }
    void AddText(std::string path, std::string text) { m_texts.insert_or_assign(std::move(path), std::move(text)); }
    void AddSprite(std::string path, std::shared_ptr<const Sprite> sprite) {
        m_sprites.insert_or_assign(std::move(path), std::move(sprite));
    }
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path) override {
        const auto found = m_sprites.find(path);
        return found == m_sprites.end() ? nullptr : found->second;
    }

    std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view path) override {
        const auto found = m_atlases.find(path);
        return found == m_atlases.end() ? nullptr : found->second;
    }
    std::optional<std::string> LoadText(std::string_view path) override {
        const auto found = m_texts.find(path);
        if (found == m_texts.end()) {
            return std::nullopt;
        }
        return found->second;
    }

private:
    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> m_atlases;
    std::map<std::string, std::string, std::less<>> m_texts;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

}  // namespace engine
