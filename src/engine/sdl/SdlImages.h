#pragma once

#include <filesystem>

#include "engine/res/PixelImage.h"

namespace engine {

// Decodes a PNG file with SDL_image; throws ResourceError naming the file when it cannot.
PixelImage DecodeImageFile(const std::filesystem::path& file);
// Writes an image as a PNG file; throws std::runtime_error naming the file when it cannot.
void SavePng(const PixelImage& image, const std::filesystem::path& file);

}  // namespace engine
