#include "engine/res/FileResources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

FileResources::FileResources(std::filesystem::path root, ImageDecoder decoder)
    : m_root(std::move(root)), m_decode(std::move(decoder)) {}

std::optional<std::string> FileResources::LoadText(std::string_view path) {
    for (const char* extension : {".txt", ".json", ".csv", ""}) {
        const std::filesystem::path file = m_root / (std::string(path) + extension);
        if (std::filesystem::is_regular_file(file)) {
            return ReadFile(file);
        }
    }
    return std::nullopt;
}

std::shared_ptr<const SpriteAtlas> FileResources::LoadAtlas(std::string_view path) {
    if (const auto found = m_atlases.find(path); found != m_atlases.end()) {
        return found->second;
    }
    const std::filesystem::path indexFile = m_root / (std::string(path) + ".json");
    const auto text = ReadFile(indexFile);
    if (!text) {
        return nullptr;
    }
    const auto index = nlohmann::json::parse(*text, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("image") || !index["image"].is_string() ||
        !index.contains("sprites") || !index["sprites"].is_array()) {
        throw ResourceError("atlas index " + indexFile.string() + " is not an atlas index");
    }
    auto sheet = std::make_shared<const PixelImage>(
        m_decode(indexFile.parent_path() / index["image"].get<std::string>()));
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& entry : index["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            throw ResourceError("atlas index " + indexFile.string() + " has a sprite without a name");
        }
        const float x = entry.value("x", 0.0f), y = entry.value("y", 0.0f);
        const float w = entry.value("w", 0.0f), h = entry.value("h", 0.0f);
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > static_cast<float>(sheet->width()) ||
            y + h > static_cast<float>(sheet->height())) {
            throw ResourceError("atlas index " + indexFile.string() + ": sprite " +
                                entry["name"].get<std::string>() + " lies outside its sheet");
        }
        atlas->Add({entry["name"].get<std::string>(), sheet, {x, static_cast<float>(sheet->height()) - y - h, w, h}});
    }
    m_atlases.emplace(std::string(path), atlas);
    return atlas;
}

std::shared_ptr<const Sprite> FileResources::LoadSprite(std::string_view path) {
    if (const auto found = m_sprites.find(path); found != m_sprites.end()) {
        return found->second;
    }
    const std::filesystem::path file = m_root / (std::string(path) + ".png");
    if (!std::filesystem::is_regular_file(file)) {
        return nullptr;
    }
    auto image = std::make_shared<const PixelImage>(m_decode(file));
    auto sprite = std::make_shared<const Sprite>(
        Sprite{std::string(path), image,
               {0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())}});
    m_sprites.emplace(std::string(path), sprite);
    return sprite;
}

}  // namespace engine
