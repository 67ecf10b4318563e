/*
 * Looks each resource up in memory and turns to the shipped files only when memory has none, so a
 * test can replace one asset and keep the rest.
 */
#include "support/AssetSupport.h"

#include "engine/res/FileResources.h"
#include "engine/sdl/SdlImages.h"

namespace testing_support {

OverlayResources::OverlayResources()
    : m_files(std::make_shared<engine::FileResources>(KENMORA_TEST_ASSETS, engine::DecodeImageFile)) {}

std::shared_ptr<const engine::SpriteAtlas> OverlayResources::LoadAtlas(std::string_view path) {
    auto atlas = m_memory.LoadAtlas(path);
    return atlas ? atlas : m_files->LoadAtlas(path);
}

std::optional<std::string> OverlayResources::LoadText(std::string_view path) {
    // An optional that holds an empty string still counts as found, so an empty text in memory
    // hides the file.
    auto text = m_memory.LoadText(path);
    return text ? text : m_files->LoadText(path);
}

std::shared_ptr<const engine::Sprite> OverlayResources::LoadSprite(std::string_view path) {
    auto sprite = m_memory.LoadSprite(path);
    return sprite ? sprite : m_files->LoadSprite(path);
}

// Paths come from the files alone.
std::string OverlayResources::FilePath(std::string_view relative) { return m_files->FilePath(relative); }

}  // namespace testing_support
