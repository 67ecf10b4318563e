#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The byte length of the UTF-8 sequence that starts with lead; 1 for a byte that starts none, so a
// damaged text still advances.
inline std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// How many characters (code points) text holds.
inline std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += SequenceLength(static_cast<unsigned char>(text[at]))) {
        ++count;
    }
    return count;
}

// The first count characters of text (all of it when it is shorter).
inline std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        at += SequenceLength(static_cast<unsigned char>(text[at]));
    }
    return std::string(text.substr(0, std::min(at, text.size())));
}

}  // namespace engine::utf8
