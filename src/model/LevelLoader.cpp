/*
 * Builds a stage's solution by finding its sprite in the atlas, copying the sprite's pixels into
 * an image of their own and turning each pixel's alpha into a cell. A missing sprite or texture
 * ends the load with a ResourceError.
 */
#include "model/LevelLoader.h"

#include "const/CO.h"
#include "engine/res/Resources.h"

std::string LevelLoader::imageName(std::string_view kamonName, int stageId) {
    // With five stages to a row, stage 7 gives row 7 / 5 + 1 = 2 and column 7 - 5 + 1 = 3, so the
    // name ends in "_2_3".
    const int row = stageId / CO::STAGE_WIDTH_BLOCK + 1;
    const int column = stageId - (stageId / CO::STAGE_WIDTH_BLOCK) * CO::STAGE_WIDTH_BLOCK + 1;
    return std::string(kamonName) + "_" + std::to_string(row) + "_" + std::to_string(column);
}

Level LevelLoader::load(std::string_view kamonName, int stageId, bool hanten) {
    Level level;
    level.m_width = CO::GRID_WIDTH;
    level.m_height = CO::GRID_HEIGHT;

    const auto atlas = engine::Resources::LoadAtlas(CO::KAMON_ATLAS_PATH);
    const std::string name = imageName(kamonName, stageId);
    const auto sprite = atlas->GetSprite(name);
    if (!sprite) {
        throw engine::ResourceError("image " + name + " not found in " + std::string(CO::KAMON_ATLAS_PATH));
    }
    const engine::PixelImage copy = GetTextureSameSizeAsSprite(*sprite);
    // The copy starts at the sprite's own corner, so 0, 0 is right wherever the sprite lies in the
    // atlas.
    const auto pixels = copy.GetPixels(0, 0, CO::GRID_WIDTH, CO::GRID_HEIGHT);

    level.m_map.reserve(pixels.size());
    for (int y = 0; y < CO::GRID_HEIGHT; ++y) {
        for (int x = 0; x < CO::GRID_WIDTH; ++x) {
            // Rows are flipped: grid row 0 reads the last pixel row, GRID_HEIGHT - 1. Any alpha
            // other than zero counts as opaque.
            const bool opaque = pixels[static_cast<size_t>(x + CO::GRID_WIDTH * (CO::GRID_HEIGHT - 1 - y))].a != 0.0f;
            // The inequality acts as an exclusive or: with hanten set, the transparent pixels
            // become the boxes.
            level.m_map.push_back(opaque != hanten ? Board::State::Box : Board::State::Nothing);
        }
    }
    return level;
}

engine::PixelImage LevelLoader::GetTextureSameSizeAsSprite(const engine::Sprite& sprite) {
    if (!sprite.texture) {
        throw engine::ResourceError("sprite " + sprite.name + " has no image");
    }
    const int x = static_cast<int>(sprite.rect.x);
    const int y = static_cast<int>(sprite.rect.y);
    const int width = static_cast<int>(sprite.rect.width);
    const int height = static_cast<int>(sprite.rect.height);
    const auto pixels = sprite.texture->GetPixels(x, y, width, height);
    engine::PixelImage copy(width, height);
    copy.SetPixels(0, 0, width, height, pixels);
    copy.Apply();
    return copy;
}

std::vector<std::string> LevelLoader::DebugStage(const std::vector<engine::Color>& pixels) {
    std::vector<std::string> rows;
    for (int i = 0; i < CO::GRID_HEIGHT; ++i) {
        std::string row;
        for (int j = 0; j < CO::GRID_WIDTH; ++j) {
            const size_t index = static_cast<size_t>(j + i * CO::GRID_WIDTH);
            // Pixels past the end of a short array print as 0, so the text keeps its full size.
            // Rows stay in array order, without the flip that load makes.
            row += index < pixels.size() && pixels[index].a != 0.0f ? '1' : '0';
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
