/*
 * Declares a resource provider that layers a test's own entries over the shipped assets; tests add
 * theirs through memory() before the code that loads them runs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/res/Resources.h"

namespace testing_support {

// Resources from memory first, then from the shipped assets.
class OverlayResources final : public engine::ResourceProvider {
public:
    OverlayResources();
    engine::MemoryResources& memory() { return m_memory; }
    std::shared_ptr<const engine::SpriteAtlas> LoadAtlas(std::string_view path) override;
    std::optional<std::string> LoadText(std::string_view path) override;
    std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view path) override;
    std::string FilePath(std::string_view relative) override;

private:
    engine::MemoryResources m_memory;
    // Held by its base type, so this header needs no file or image code.
    std::shared_ptr<engine::ResourceProvider> m_files;
};

}  // namespace testing_support
