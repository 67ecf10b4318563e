/*
 * Encodes a picture in memory and writes it out in one go, with zlib doing the compression and the
 * checksums. Palette decides the form: a non-empty list means the rows hold indices into it, an
 * empty one means they hold the RGBA bytes as given. That one choice sets the bit depth, the row
 * layout, the colour type and whether the palette chunks are written, so these must change
 * together.
 */
#include "Png.h"

#include <zlib.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace content {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts only the data, while the CRC covers the type and the data. That is why start
// is taken after the length has been appended. The type must have at least four characters.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

// The colours of a picture in the order they first appear, if it has at most 256; else none.
std::vector<std::uint32_t> Palette(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint32_t> colours;
    std::map<std::uint32_t, std::size_t> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const std::uint32_t colour = static_cast<std::uint32_t>(rgba[i]) << 24 | static_cast<std::uint32_t>(rgba[i + 1]) << 16 |
                                     static_cast<std::uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
        // A colour already seen is not inserted again, so the list holds each one once, in an
        // order that depends on the pixels alone.
        if (seen.emplace(colour, colours.size()).second) {
            colours.push_back(colour);
            // The 257th colour ends the scan, as an index has to fit in one byte.
            if (colours.size() > 256) {
                return {};
            }
        }
    }
    return colours;
}

}  // namespace

// The buffer must hold at least width * height * 4 bytes, as the rows are read by pointer without
// a check.
void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::vector<std::uint32_t> palette = Palette(rgba);
    std::map<std::uint32_t, std::uint8_t> indexOf;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        indexOf[palette[i]] = static_cast<std::uint8_t>(i);
    }
    // The smallest depth PNG allows that can hold the largest index: 3 colours take 2 bits, 5 take
    // 4, and 17 take 8.
    const int bits = palette.empty() ? 8 : palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const auto* row = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        if (palette.empty()) {
            raw.insert(raw.end(), row, row + static_cast<size_t>(width) * 4);
            continue;
        }
        // Indices packed from the high bits of each byte.
        std::uint8_t byte = 0;
        int used = 0;
        for (int x = 0; x < width; ++x) {
            const auto* p = row + static_cast<size_t>(x) * 4;
            const std::uint32_t colour = static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                                         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
            // With 2 bits a pixel the shifts are 6, 4, 2 and 0, so the leftmost pixel gets the
            // highest bits.
            byte = static_cast<std::uint8_t>(byte | indexOf[colour] << (8 - bits - used));
            used += bits;
            if (used == 8) {
                raw.push_back(byte);
                byte = 0;
                used = 0;
            }
        }
        // Each row starts on a new byte: 5 pixels of 2 bits take two bytes, the second padded with
        // zero bits.
        if (used > 0) {
            raw.push_back(byte);
        }
    }
    // packedSize goes in as the room available and comes back as the bytes used, hence the resize
    // afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        throw std::runtime_error("cannot compress " + file.string());
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    // bits a sample, colour type (RGBA or palette), deflate, no filter method, no interlace
    header.insert(header.end(), {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(palette.empty() ? 6 : 3), 0, 0, 0});
    Chunk(png, "IHDR", header);
    if (!palette.empty()) {
        std::vector<std::uint8_t> colours, alphas;
        bool opaque = true;
        for (const std::uint32_t colour : palette) {
            colours.insert(colours.end(), {static_cast<std::uint8_t>(colour >> 24), static_cast<std::uint8_t>(colour >> 16),
                                           static_cast<std::uint8_t>(colour >> 8)});
            alphas.push_back(static_cast<std::uint8_t>(colour));
            opaque = opaque && alphas.back() == 255;
        }
        Chunk(png, "PLTE", colours);
        // Without this chunk a reader takes every palette entry as opaque.
        if (!opaque) {
            Chunk(png, "tRNS", alphas);
        }
    }
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    // A failed open also leaves the stream in a failed state, so the test after the write catches
    // it too.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace content
