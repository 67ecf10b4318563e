#include "UiArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Png.h"
#include "Shapes.h"

namespace content {

using namespace shapes;

namespace {

// Draws shape over a square of side `size` pixels showing [-50, 50] of the plane, colour rgb, its
// alpha the share of 4x4 samples inside.
void Write(const std::filesystem::path& file, int size, const Shape& shape, std::uint8_t r = 255,
           std::uint8_t g = 255, std::uint8_t b = 255) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    const double scale = 100.0 / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = (x + (sx + 0.5) / 4) * scale - 50;
                    const double py = 50 - (y + (sy + 0.5) / 4) * scale;
                    inside += shape({px, py});
                }
            }
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = static_cast<std::uint8_t>((inside * 255 + 8) / 16);
        }
    }
    WritePng(file, size, size, rgba);
}

// The light of a celebration: twelve soft rays around a glow, white, fading towards the edge.
void WriteLight(const std::filesystem::path& file, int size) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 255);
    const double half = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = (x + 0.5 - half) / half, dy = (half - y - 0.5) / half;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx);
            const double ray = std::pow(std::max(0.0, std::cos(6 * angle)), 4);
            const double fade = std::max(0.0, 1 - r);
            const double glow = std::max(0.0, 1 - r / 0.45);
            const double a = std::min(1.0, ray * fade + glow * 0.9);
            rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    WritePng(file, size, size, rgba);
}

// The screens' background: paper with a faint pattern of waves (overlapping scales of concentric
// arcs), stronger towards the bottom. Opaque, width x height pixels; scales of radius `radius`.
void WriteWaves(const std::filesystem::path& file, int width, int height, double radius) {
    constexpr double paper[3] = {246, 241, 230};
    constexpr double line[3] = {226, 216, 194};
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    const double rowStep = radius / 2;
    const double ringStep = radius / 4;
    const double halfLine = radius * 0.02;
    // How much of the line colour a point shows: 1 on a ring, falling to 0 over one pixel.
    auto ink = [&](double x, double y) {
        // The scale in front is the lowest one whose circle holds the point.
        const int lowest = static_cast<int>(std::floor(y / rowStep)) + 2;
        for (int row = lowest; row >= lowest - 4; --row) {
            const double cy = row * rowStep;
            const double offset = (row % 2 != 0) ? radius : 0;
            const double cx = std::round((x - offset) / (2 * radius)) * 2 * radius + offset;
            const double d = std::hypot(x - cx, y - cy);
            if (d < radius) {
                const double nearest = std::round(d / ringStep) * ringStep;
                if (nearest < ringStep / 2) {
                    return 0.0;  // the middle of a scale is plain
                }
                return std::clamp(halfLine + 0.5 - std::abs(d - nearest), 0.0, 1.0);
            }
        }
        return 0.0;
    };
    for (int y = 0; y < height; ++y) {
        const double down = static_cast<double>(y) / (height - 1);
        const double strength = 0.12 + 0.88 * down * down * down;
        for (int x = 0; x < width; ++x) {
            const double a = ink(x + 0.5, y + 0.5) * strength;
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(std::lround(paper[c] + (line[c] - paper[c]) * a));
            }
        }
    }
    WritePng(file, width, height, rgba);
}

}  // namespace

void WriteUiArt(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // A cell's cross: two strokes corner to corner, inset.
    Write(folder / "tile_cross.png", 64, Capsule(-27, -27, 27, 27, 5.5) | Capsule(-27, 27, 27, -27, 5.5), 34, 30,
          28);
    // A hint's strikethrough: one slanting stroke.
    Write(folder / "strike.png", 64, Capsule(-38, -38, 38, 38, 5.0));
    // The cursor: a square frame.
    Write(folder / "cursor.png", 64, Box(0, 0, 50, 50) - Box(0, 0, 40, 40));
    // An arrow head pointing up, for the cross key.
    Write(folder / "arrow.png", 64,
          Polygon({{0, 44}, {-40, -24}, {-14, -24}, {-14, -44}, {14, -44}, {14, -24}, {40, -24}}));
    // The action key's marks: a filled square (fill) and a cross.
    Write(folder / "key_fill.png", 64, Box(0, 0, 34, 34));
    Write(folder / "key_cross.png", 64, Capsule(-32, -32, 32, 32, 8) | Capsule(-32, 32, 32, -32, 8));
    // Back: an arrow that bends over and points down to the left.
    Write(folder / "undo.png", 64,
          (Ring(4, -2, 36, 21) & LeftOf(-50, -2, 50, -2)) | Box(32.5, -16, 7.5, 14) |
              Polygon({{-46, -2}, {-2, -2}, {-24, -30}}));
    // Retire: a door with an arrow leaving it.
    Write(folder / "retire.png", 64,
          (Box(-14, 0, 26, 44) - Box(-14, 0, 18, 36)) | Capsule(-2, 0, 36, 0, 6) |
              Polygon({{46, 0}, {28, 18}, {28, -18}}));
    // A padlock, on a sealed crest: a shackle over a body with a keyhole.
    Write(folder / "lock.png", 64,
          ((Ring(0, 12, 26, 15) & LeftOf(-50, 12, 50, 12)) | Box(-20.5, 8, 5.5, 6) | Box(20.5, 8, 5.5, 6) |
           Box(0, -18, 34, 26)) -
              Disc(0, -12, 7) - Box(0, -24, 3, 9));
    // A coin, beside a price in points.
    Write(folder / "point.png", 64, Ring(0, 0, 49, 39) | Disc(0, 0, 27));
    // The light of the clear celebrations, and the petals that fly when a crest is complete.
    WriteLight(folder / "light.png", 256);
    Write(folder / "petal.png", 32, Lozenge(0, 0, 30, 48) | Disc(0, 0, 26));
    // A speaker sounding, and the same speaker silenced, for the settings' switches.
    const Shape speaker = Box(-30, 0, 10, 14) | Polygon({{-22, 14}, {2, 34}, {2, -34}, {-22, -14}});
    Write(folder / "sound_on.png", 64,
          speaker | (Ring(0, 0, 26, 19) & Box(30, 0, 17, 40)) | (Ring(0, 0, 42, 35) & Box(38, 0, 17, 46)));
    Write(folder / "sound_off.png", 64, speaker | Capsule(16, 16, 42, -16, 4) | Capsule(16, -16, 42, 16, 4));
    // Share: three nodes joined, one to the left and two to the right.
    Write(folder / "share.png", 64,
          Disc(-26, 0, 11) | Disc(24, 28, 11) | Disc(24, -28, 11) | Capsule(-26, 0, 24, 28, 4) |
              Capsule(-26, 0, 24, -28, 4));
    // Play: a triangle pointing right, on the reward button.
    Write(folder / "play.png", 64, Polygon({{-30, 40}, {42, 0}, {-30, -40}}));
    // The background behind the title, the list and the map, at the canvas's 16:9.
    WriteWaves(folder / "waves.png", 960, 540, 40);
    // A smooth disc, for round keys and buttons.
    Write(folder / "disc.png", 128, Disc(0, 0, 49.5));
    // A rounded square, for panels and keys.
    Write(folder / "rounded.png", 128, Box(0, 0, 38, 49.5) | Box(0, 0, 49.5, 38) | Disc(38, 38, 11.5) |
                                          Disc(-38, 38, 11.5) | Disc(38, -38, 11.5) | Disc(-38, -38, 11.5));
}

}  // namespace content
