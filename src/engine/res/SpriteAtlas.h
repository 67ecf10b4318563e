#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/res/PixelImage.h"

namespace engine {

// A rectangle in pixels of an image, measured from its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// A named part of an image: the image that holds it and its rectangle there.
struct Sprite {
    std::string name;
    std::shared_ptr<const PixelImage> texture;
    Rect rect;
};

// A set of sprites found by name, usually cut from one sheet.
class SpriteAtlas {
public:
    // Adds or replaces the sprite of its name.
    void Add(Sprite sprite);
    // The sprite of that name, or null when the atlas has none.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    std::size_t spriteCount() const { return m_sprites.size(); }

private:
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

}  // namespace engine
