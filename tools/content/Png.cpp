/*
 * Turns pixel rows into a complete PNG in memory, then writes it to disk in one go. WritePng lays
 * out and compresses the rows, then sends the header, the data and an empty end marker through
 * Chunk, which relies on Put32 for its length and checksum. A compression failure throws before
 * the output file is opened, so a file already there is untouched in that case.
 */
#include "Png.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace content {

namespace {

// Most significant byte first, as PNG requires whatever the host's byte order: 258 becomes 0, 0,
// 1, 2.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the data alone, while the checksum covers type and data but not the length, so
// start is taken after the length is written. type must hold at least four characters.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> raw;
    // Each row takes one filter byte plus four per pixel, so a row of 2 pixels is 9 bytes. rgba
    // must hold width * height * 4 bytes; nothing here checks that.
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const auto* row = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        raw.insert(raw.end(), row, row + static_cast<size_t>(width) * 4);
    }
    // compressBound gives the worst-case size for the buffer; compress2 then overwrites packedSize
    // with the real length, which the resize below trims to.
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
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace content
