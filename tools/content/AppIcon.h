#pragma once

#include <filesystem>

#include "StagePlan.h"

namespace content {

// Writes the app's icon from a crest picture into folder: kenmora-N.png at each size a desktop and a
// browser ask for (64, 128, 192, 256, 512) and kenmora.svg, the same drawing at any size. The crest
// stands in ink on a paper tile with rounded corners, its cells square as in the game.
void WriteAppIcons(const std::filesystem::path& folder, const Bitmap& crest);

}  // namespace content
