#pragma once

#include <filesystem>

namespace content {

// Writes the game's sounds as Ogg Vorbis files (22050 Hz, mono) into folder: a solved line, the
// cleared puzzle, entering a stage, unlocking a crest, points gained, a button press, a calm music
// loop in a Japanese pentatonic mode, and the cell sounds: a fill, a cross, an erase and a move the
// grid's edge stops. The same build always writes the same bytes.
void WriteSounds(const std::filesystem::path& folder);

}  // namespace content
