#pragma once

#include <filesystem>

namespace content {

// Writes the puzzle screen's pictures into folder: the cross mark of a cell, the strikethrough of
// a hint, the cursor frame, the keys' arrow and marks, the back and retire icons, and a disc. They
// are white (or ink) on transparent, smoothed by 4x4 samples per pixel, and tinted in the game.
void WriteUiArt(const std::filesystem::path& folder);

}  // namespace content
