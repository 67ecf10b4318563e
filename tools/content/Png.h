#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace content {

// Writes 8-bit RGBA pixels (top row first) as a PNG file. The same pixels always give the same bytes.
// A picture of at most 256 colours is written with a palette, as few bits a pixel as it needs.
void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace content
