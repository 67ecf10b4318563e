/*
 * Keeps sprites by name and hands them out as shared, read-only objects.
 */
#include "engine/res/SpriteAtlas.h"

namespace engine {

void SpriteAtlas::Add(Sprite sprite) {
    // Copied first, because the next statement moves the sprite away.
    std::string name = sprite.name;
    m_sprites.insert_or_assign(std::move(name), std::make_shared<const Sprite>(std::move(sprite)));
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : found->second;
}

}  // namespace engine
