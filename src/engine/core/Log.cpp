/*
 * Sends failure lines to one shared sink, or to standard error while that sink is empty, and turns
 * outside text into a form fit for such a line. Quoted walks the text and asks PrintableCharacter
 * at each position whether to copy a whole character or escape a single byte.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so a line can be reported even while the statics of other files are
    // still being initialised.
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Error(std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(line);
        return;
    }
    // A string_view need not end in a null, so the precision bounds what is printed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

namespace {

// The length of the well-formed UTF-8 character at the start of text that is not a control
// character (C1 controls included); 0 when there is none.
std::size_t PrintableCharacter(std::string_view text) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c >= 0x20 && c < 0x7f) {
        return 1;
    }
    // The lead byte gives the length: 0xe2 >> 4 is 0xe, so three bytes. A stray continuation byte
    // such as 0x80 matches no pattern and gives 0.
    const std::size_t length = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
            return 0;
        }
    }
    if (c == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0) {
        return 0;  // U+0080 to U+009F
    }
    return length;
}

}  // namespace

std::string Log::Quoted(std::string_view text) {
    constexpr int kMost = 80;
    std::string out = "\"";
    int shown = 0;
    std::size_t i = 0;
    while (i < text.size() && shown < kMost) {
        const std::size_t length = PrintableCharacter(text.substr(i));
        const auto c = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            static constexpr char kHex[] = "0123456789abcdef";
            // Byte 0x1b becomes \x1b: four characters of output, but one step towards kMost.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
            ++i;
        } else {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out.append(text.substr(i, length));
            i += length;
        }
        ++shown;
    }
    return out + (i < text.size() ? "\"..." : "\"");
}

}  // namespace engine
