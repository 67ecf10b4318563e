#pragma once

#include <filesystem>

namespace content {

// Writes the game's sounds as WAV files (22050 Hz, 16-bit, mono) into folder: a solved line, the
// cleared puzzle, entering a stage, unlocking a crest, points gained, a button press, and a calm
// music loop in a Japanese pentatonic mode. The same build always writes the same bytes.
void WriteSounds(const std::filesystem::path& folder);

}  // namespace content
