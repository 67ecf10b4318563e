/*
 * Appends the JSON form of strings, integers and floats to a caller's buffer, without clearing it,
 * so that the templates in JsonRecord.h can build a whole record in one string. Numbers are
 * formatted in a local array first.
 */
#include "engine/core/JsonRecord.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <charconv>
#include <cmath>

namespace engine::json::detail {

void WriteString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Text without a quote, backslash or control character is appended in one piece. The cast
    // matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and count as a
    // control character.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (plain) {
        out += text;
        out += '"';
        return;
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    // The two hex digits complete the four JSON requires: 0x1f gives 001f.
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0f];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void WriteInteger(std::string& out, std::int64_t value) {
    if (value >= 0 && value < 10) {
        out += static_cast<char>('0' + value);
        return;
    }
    // The longest value, the most negative one, takes 20 characters. to_chars writes no
    // terminating zero, so the length comes from result.ptr.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void WriteFloat(std::string& out, float value) {
    // JSON has no infinities or NaN; such a value is never meaningful in a record.
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // An older standard library (the web build's) has no shortest float form: the fewest digits
    // that read back as the same float.
    std::array<char, 32> buffer{};
    // Whole numbers get plain digits here; the loop below would stop at one digit for 100 and
    // write 1e+02.
    if (value == std::trunc(value) && std::fabs(value) < 1e9f) {
        std::snprintf(buffer.data(), buffer.size(), "%.0f", static_cast<double>(value));
    } else {
        // Nine significant digits identify every 32-bit float, so the loop ends with a text that
        // reads back equal; 0.1f already stops at one digit.
        for (int digits = 1; digits <= 9; ++digits) {
            std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, static_cast<double>(value));
            if (std::strtof(buffer.data(), nullptr) == value) break;
        }
    }
    out += buffer.data();
#else
    std::array<char, 32> buffer{};
    // Without a precision argument, to_chars gives the shortest text that reads back as the same
    // float.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
#endif
}

}  // namespace engine::json::detail
