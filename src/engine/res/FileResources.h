#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include "engine/res/Resources.h"

namespace engine {

// Decodes an image file (PNG) into pixels; throws ResourceError naming the file when it cannot.
using ImageDecoder = std::function<PixelImage(const std::filesystem::path& file)>;

// Resources read from the assets folder and kept once loaded.
//
// A text resource "a/b" is the file a/b.txt, a/b.json or a/b.csv. An atlas "a/b" is the index
// a/b.json next to its sheet:
//     {"image": "b.png", "sprites": [{"name": "k001_1_1", "x": 0, "y": 0, "w": 20, "h": 20}, ...]}
// with x and y the top-left corner of each sprite in the sheet, in pixels, y down.
// An image "a/b" is the file a/b.png, as a single sprite.
class FileResources final : public ResourceProvider {
public:
    FileResources(std::filesystem::path root, ImageDecoder decoder);

    std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view path) override;
    std::optional<std::string> LoadText(std::string_view path) override;
    // The image "path" as a sprite; null when there is no such file.
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path) override;
    std::string FilePath(std::string_view relative) override { return (m_root / relative).string(); }
    // The index is parsed and the sheet decoded on a thread; without threads (a page), nothing.
    void PrefetchAtlas(std::string_view path) override;

    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
    ImageDecoder m_decode;
    // Reads an atlas: null when its index is missing. Touches nothing of this object but the root
    // and the decoder, so that it can run on a thread.
    std::shared_ptr<const SpriteAtlas> ReadAtlas(std::string_view path) const;

    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> m_atlases;
    std::map<std::string, std::future<std::shared_ptr<const SpriteAtlas>>, std::less<>> m_prefetched;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

}  // namespace engine
