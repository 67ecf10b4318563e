/*
 * Turns resource paths into files under one root folder and keeps atlases and sprites once loaded,
 * while text is read afresh on every call. An atlas is read by ReadAtlas, either directly in
 * LoadAtlas or earlier on a thread started by PrefetchAtlas, whose future LoadAtlas then collects.
 * The maps have no lock: only the calling thread touches them, and the thread's result comes back
 * through the future.
 */
#include "engine/res/FileResources.h"

#include <fstream>
#include <system_error>

#include "engine/res/AtlasIndex.h"

namespace engine {

namespace {
// The whole file in one read (a stream copied through its buffer costs several times as much).
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Opening at the end makes tellg give the size; an empty file yields an empty string, not
    // nullopt.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), size)) {
        return std::nullopt;
    }
    return text;
}
}  // namespace

FileResources::FileResources(std::filesystem::path root, ImageDecoder decoder)
    : m_root(std::move(root)), m_decode(std::move(decoder)) {}

std::optional<std::string> FileResources::LoadText(std::string_view path) {
    // The first file that exists wins, so a .txt hides a .json of the same name; the empty
    // extension comes last and lets a path carry its own.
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
    std::shared_ptr<const SpriteAtlas> atlas;
    if (auto ahead = m_prefetched.find(path); ahead != m_prefetched.end()) {
        auto reading = std::move(ahead->second);
        // The entry goes before get(), which may throw: a failed reading is thus reported once,
        // and the next LoadAtlas reads the files again.
        m_prefetched.erase(ahead);
        atlas = reading.get();  // rethrows what the reading met
    } else {
        atlas = ReadAtlas(path);
    }
    // A missing atlas is not remembered, so a later call looks for its index again.
    if (atlas != nullptr) {
        m_atlases.emplace(std::string(path), atlas);
    }
    return atlas;
}

void FileResources::PrefetchAtlas(std::string_view path) {
#ifndef __EMSCRIPTEN__
    if (m_atlases.find(path) != m_atlases.end() || m_prefetched.find(path) != m_prefetched.end()) {
        return;
    }
    try {
        // The name is copied because the caller's view may end before the thread does. The decoder
        // can run here while the caller decodes another image, so it must bear concurrent calls.
        auto reading = std::async(std::launch::async, [this, name = std::string(path)] { return ReadAtlas(name); });
        m_prefetched.emplace(std::string(path), std::move(reading));
    } catch (const std::system_error&) {
        // No thread to be had: the atlas is read when it is first asked for.
    }
#else
    (void)path;
#endif
}

std::shared_ptr<const SpriteAtlas> FileResources::ReadAtlas(std::string_view path) const {
    const std::filesystem::path indexFile = m_root / (std::string(path) + ".json");
    const auto text = ReadFile(indexFile);
    if (!text) {
        return nullptr;
    }
    const AtlasIndex index = AtlasIndex::Parse(*text, indexFile.string());
    // The image name is relative to the index's folder. All sprites share this one sheet, which
    // lives as long as any of them.
    auto sheet = std::make_shared<const PixelImage>(m_decode(indexFile.parent_path() / index.image));
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const AtlasIndex::Entry& entry : index.sprites) {
        const RectF& r = entry.rect;
        if (r.xMax() > static_cast<float>(sheet->width()) || r.yMax() > static_cast<float>(sheet->height())) {
            throw ResourceError("atlas index " + indexFile.string() + ": sprite " + entry.name +
                                " lies outside its sheet");
        }
        // Flips y from the index's top-left origin to the sprite's bottom-left one: in a sheet 100
        // high, y 10 and height 20 give 100 - 10 - 20 = 70.
        atlas->Add({entry.name, sheet, {r.x, static_cast<float>(sheet->height()) - r.y - r.height, r.width, r.height}});
    }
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
