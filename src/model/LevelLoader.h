#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/res/PixelImage.h"
#include "engine/res/SpriteAtlas.h"
#include "model/Level.h"

// Reads a stage's solution from the crest image atlas: an opaque pixel is a filled cell.
class LevelLoader {
public:
    // The solution of stage stageId (0 to 24, five to a row) of the named crest, inverted when hanten.
    // Throws engine::ResourceError when the atlas or the stage's image is missing, std::out_of_range
    // when the image is smaller than a stage.
    static Level load(std::string_view kamonName, int stageId, bool hanten);
    // The atlas image name of a stage: "{name}_{row}_{column}", row and column from 1.
    static std::string imageName(std::string_view kamonName, int stageId);
    // A new image holding exactly the sprite's pixels.
    static engine::PixelImage GetTextureSameSizeAsSprite(const engine::Sprite& sprite);
    // One text of "1" and "0" per grid row of a stage's pixels, top row of the array first.
    static std::vector<std::string> DebugStage(const std::vector<engine::Color>& pixels);
};
