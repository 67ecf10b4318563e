/*
 * Draws a crest in ink on a rounded paper tile, as PNG files at fixed sizes and as one SVG.
 * WriteAppIcons is the way in and hands the same bitmap to both writers. The PNG writer samples
 * the tile and the crest at points in a 0 to 1 square, so one geometry serves each size; the SVG
 * writer works in crest cells and derives the same margin and corner from the shared constants.
 */
#include "AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Png.h"

namespace content {
namespace {

// In parts of the icon's side.
constexpr double kCorner = 0.18;  // the tile's corner radius
// Applied on both sides, so the crest covers 1 - 2 * 0.11 = 0.78 of the tile.
constexpr double kMargin = 0.11;  // between the tile's edge and the crest
constexpr int kSamples = 4;       // per pixel and direction
constexpr std::array<std::uint8_t, 3> kPaper{0xF3, 0xEC, 0xDC};
constexpr std::array<std::uint8_t, 3> kInk{0x1E, 0x1A, 0x17};
constexpr std::array<int, 5> kSizes{64, 128, 192, 256, 512};

bool InTile(double x, double y) {  // x, y in 0..1
    const double r = kCorner;
    // The nearest point of the inner square that holds the corner centres. Along a straight edge
    // the distance to it is at most r; at the corner (0, 0) it is 0.18 * 1.414 = 0.25, so the
    // corner is cut off.
    const double cx = std::clamp(x, r, 1 - r), cy = std::clamp(y, r, 1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InCrest(const Bitmap& crest, double x, double y) {
    const double u = (x - kMargin) / (1 - 2 * kMargin), v = (y - kMargin) / (1 - 2 * kMargin);
    // Leaving out 1 itself keeps the cell indexes below kCrest.
    if (u < 0 || v < 0 || u >= 1 || v >= 1) {
        return false;
    }
    const int cx = static_cast<int>(u * kCrest), cy = static_cast<int>(v * kCrest);
    return crest[static_cast<size_t>(cy * kCrest + cx)];
}

void WritePngIcon(const std::filesystem::path& file, const Bitmap& crest, int size) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            int tile = 0, ink = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) / size, y = (py + (sy + 0.5) / kSamples) / size;
                    if (InTile(x, y)) {
                        ++tile;
                        ink += InCrest(crest, x, y);
                    }
                }
            }
            std::uint8_t* out = &rgba[(static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4];
            // The buffer starts at zero, so pixels outside the tile stay fully transparent. This
            // also avoids a division by zero below.
            if (tile == 0) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // The colour averages only the samples on the tile, and coverage goes into alpha
                // alone, so rounded edges do not darken. With 8 samples on the tile, 4 of them
                // ink, red is (243 * 4 + 30 * 4) / 8 = 136 and alpha 255 * 8 / 16 = 127.
                out[c] = static_cast<std::uint8_t>((kPaper[static_cast<size_t>(c)] * (tile - ink) +
                                                    kInk[static_cast<size_t>(c)] * ink) / tile);
            }
            out[3] = static_cast<std::uint8_t>(255 * tile / (kSamples * kSamples));
        }
    }
    WritePng(file, size, size, rgba);
}

std::string Hex(const std::array<std::uint8_t, 3>& color) {
    // Exactly "#rrggbb" and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color[0], color[1], color[2]);
    return text;
}

// The crest as one path of its filled runs, row by row, in a 100-unit square.
void WriteSvgIcon(const std::filesystem::path& file, const Bitmap& crest) {
    // With one crest cell as the unit, the runs below need only whole numbers.
    const double side = kCrest / (1 - 2 * kMargin);  // the tile in crest cells
    const double offset = side * kMargin;
    std::ostringstream path;
    for (int y = 0; y < kCrest; ++y) {
        for (int x = 0; x < kCrest;) {
            if (!crest[static_cast<size_t>(y * kCrest + x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < kCrest && crest[static_cast<size_t>(y * kCrest + end)]) {
                ++end;
            }
            // A run from x = 3 up to 7 in row 2 becomes "M3 2h4v1h-4z", a closed box one cell
            // high.
            path << 'M' << x << ' ' << y << 'h' << end - x << "v1h" << x - end << 'z';
            x = end;
        }
    }
    std::ofstream out(file, std::ios::binary);
    out.precision(6);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 " << side << ' ' << side
        << "\">\n"
        << "<rect width=\"" << side << "\" height=\"" << side << "\" rx=\"" << side * kCorner << "\" fill=\""
        << Hex(kPaper) << "\"/>\n"
        << "<path transform=\"translate(" << offset << ' ' << offset << ")\" fill=\"" << Hex(kInk) << "\" d=\""
        << path.str() << "\"/>\n"
        << "</svg>\n";
    // A file that could not be opened is caught here too, since its stream is already in a failed
    // state.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void WriteAppIcons(const std::filesystem::path& folder, const Bitmap& crest) {
    std::filesystem::create_directories(folder);
    for (const int size : kSizes) {
        WritePngIcon(folder / ("kenmora-" + std::to_string(size) + ".png"), crest, size);
    }
    WriteSvgIcon(folder / "kenmora.svg", crest);
}

}  // namespace content
