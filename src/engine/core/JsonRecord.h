#pragma once

// The JSON form of saved records: one object on one line, one member per field, named as the field
// and in field order; enumerations as integers; floats as the shortest text that reads back as the
// same 32-bit float. Reading fills the members it finds, ignores unknown ones, and leaves a field
// whose member is missing at the value it had (a record's zero value when it was just built).
//
// A record lists its fields once, for reading and writing alike; an integer field may name the
// range it must lie in, and an enumeration declares its values with EnumRange:
//
//     struct Point {
//         int x = 0;
//         int y = 0;
//         static void Fields(auto& self, auto&& field) {
//             field("x", self.x);
//             field("y", self.y, json::Range{0, 99});
//             field("z", self.z, json::Capped(0, 9999));
//         }
//     };
//
// Reading is strict (a member that does not fit fails the whole record) or repairing (a member that
// does not fit keeps the value it had and is listed, and the rest is read).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

// The range an integer field must lie in, both ends included. A number beyond a capped range
// reads as the end it passed (points above the most are the most); beyond any other it does not fit.
struct Range {
    std::int64_t min;
    std::int64_t max;
    bool capped = false;
};

// A range whose numbers beyond it read as its nearer end.
constexpr Range Capped(std::int64_t min, std::int64_t max) { return Range{min, max, true}; }

// The values of an enumeration, both ends included; an enumeration without one takes any value
// of its type.
template <class E>
struct EnumRange {
    static constexpr bool known = false;
};

// How a text is read: strictly, or repairing the members that do not fit.
enum class Mode { Strict, Repair };

namespace detail {

struct AnyField {
    template <class T>
    void operator()(std::string_view, T&) const {}
    template <class T>
    void operator()(std::string_view, T&, Range) const {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

void WriteString(std::string& out, std::string_view text);
// Writes a member name and its colon; names are the fields' own identifiers and need no escapes.
inline void WriteName(std::string& out, std::string_view name) {
    out += '"';
    out += name;
    out += "\":";
}
void WriteInteger(std::string& out, std::int64_t value);
void WriteFloat(std::string& out, float value);

}  // namespace detail

// A class whose fields are listed by a static Fields(self, field) function.
template <class R>
concept Record = requires(R& r, const R& c) {
    R::Fields(r, detail::AnyField{});
    R::Fields(c, detail::AnyField{});
};

template <class T>
void WriteValue(std::string& out, const T& value);

// Appends the JSON object of record to out.
template <Record R>
void WriteObject(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    R::Fields(record, [&](std::string_view name, const auto& value, auto... /*range*/) {
        if (!first) {
            out += ',';
        }
        first = false;
        detail::WriteName(out, name);
        WriteValue(out, value);
    });
    out += '}';
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        detail::WriteInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        detail::WriteInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        detail::WriteFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::WriteString(out, value);
    } else if constexpr (detail::IsVector<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            WriteValue(out, value[i]);
        }
        out += ']';
    } else {
        static_assert(Record<T>, "a field must be a bool, integer, enumeration, float, string, list or record");
        WriteObject(out, value);
    }
}

// The JSON text of record, on one line.
template <Record R>
std::string ToJson(const R& record) {
    std::string out;
    WriteObject(out, record);
    return out;
}

// Replaces out with the JSON text of record, reusing out's storage.
template <Record R>
void ToJson(const R& record, std::string& out) {
    out.clear();
    WriteObject(out, record);
}

// Why a text could not be read as a record: the member's path and what was wrong. A repairing read
// lists every member it could not read in misfits, and every number it capped, and goes on.
struct ReadError {
    std::string message;
    std::vector<std::string> misfits;
    std::vector<std::string> misfitMembers;  // the record's own members among them, by name
};

template <class T>
bool ReadValue(const nlohmann::json& node, T& value, const std::string& path, ReadError& error, Mode mode,
               const Range* range = nullptr);

// Fills record from the members of the JSON object node.
template <Record R>
bool ReadObject(const nlohmann::json& node, R& record, const std::string& path, ReadError& error,
                Mode mode = Mode::Strict) {
    if (!node.is_object()) {
        error.message = (path.empty() ? std::string("record") : path) + ": expected an object";
        return false;
    }
    bool ok = true;
    R::Fields(record, [&](std::string_view name, auto& value, auto... range) {
        if (!ok) {
            return;
        }
        const auto member = node.find(name);
        if (member == node.end()) {
            return;
        }
        const std::string memberPath = path.empty() ? std::string(name) : path + "." + std::string(name);
        const Range* limits = nullptr;
        Range copy{};
        if constexpr (sizeof...(range) > 0) {
            copy = (range, ...);
            limits = &copy;
        }
        if (mode == Mode::Strict) {
            ok = ReadValue(*member, value, memberPath, error, mode, limits);
            return;
        }
        // Read into a copy, so a member that does not fit keeps the value it had.
        auto read = value;
        if (ReadValue(*member, read, memberPath, error, mode, limits)) {
            value = std::move(read);
        } else {
            error.misfits.push_back(error.message);
            if (path.empty()) {
                error.misfitMembers.emplace_back(name);
            }
        }
    });
    return ok;
}

namespace detail {

// An integer of the JSON node if it is one, or a number with no fraction that an integer holds.
inline std::optional<std::int64_t> IntegerOf(const nlohmann::json& node) {
    if (node.is_number_unsigned()) {
        const auto number = node.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (node.is_number_integer()) {
        return node.get<std::int64_t>();
    }
    if (node.is_number_float()) {
        const double number = node.get<double>();
        // 2^63 and beyond do not fit; the bounds are exact doubles.
        if (number >= -0x1p63 && number < 0x1p63 && number == static_cast<double>(static_cast<std::int64_t>(number))) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

}  // namespace detail

template <class T>
bool ReadValue(const nlohmann::json& node, T& value, const std::string& path, ReadError& error, Mode mode,
               const Range* range) {
    auto wrong = [&](const std::string& expected) {
        error.message = path + ": expected " + expected;
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) {
            return wrong("true or false");
        }
        value = node.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Underlying = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                       std::type_identity<T>>::type;
        const std::optional<std::int64_t> number = detail::IntegerOf(node);
        if (!number) {
            return wrong("an integer");
        }
        std::int64_t low = static_cast<std::int64_t>(std::numeric_limits<Underlying>::min());
        std::int64_t high = std::numeric_limits<Underlying>::max() > static_cast<std::uint64_t>(
                                                                           std::numeric_limits<std::int64_t>::max())
                                ? std::numeric_limits<std::int64_t>::max()
                                : static_cast<std::int64_t>(std::numeric_limits<Underlying>::max());
        if constexpr (std::is_enum_v<T>) {
            if constexpr (EnumRange<T>::known) {
                low = EnumRange<T>::min;
                high = EnumRange<T>::max;
            }
        }
        if (range != nullptr) {
            low = std::max(low, range->min);
            high = std::min(high, range->max);
            if (range->capped) {
                const std::int64_t capped = std::clamp(*number, low, high);
                value = static_cast<T>(static_cast<Underlying>(capped));
                // A number changed to fit is a repair as any other: the text it came from is kept.
                if (capped != *number) {
                    error.misfits.push_back(path + ": " + std::to_string(*number) + " read as " + std::to_string(capped));
                }
                return true;
            }
        }
        if (*number < low || *number > high) {
            return wrong("an integer from " + std::to_string(low) + " to " + std::to_string(high));
        }
        value = static_cast<T>(static_cast<Underlying>(*number));
    } else if constexpr (std::is_same_v<T, float>) {
        if (!node.is_number()) {
            return wrong("a number");
        }
        // Beyond this a number no longer rounds to the largest float but to infinity.
        constexpr double kLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
        const double number = node.get<double>();
        if (!(number > -kLimit && number < kLimit)) {
            return wrong("a number in range");
        }
        value = static_cast<float>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) {
            return wrong("a text");
        }
        value = node.get_ref<const std::string&>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!node.is_array()) {
            return wrong("a list");
        }
        T list;
        list.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            typename T::value_type item{};
            const std::string itemPath = path + "[" + std::to_string(i) + "]";
            if (!ReadValue(node[i], item, itemPath, error, mode, range)) {
                if (mode == Mode::Strict) {
                    return false;
                }
                error.misfits.push_back(error.message);
                // A value keeps its place with the default (a stage's state stays at its index); a
                // record that is not even an object is left out.
                if constexpr (Record<typename T::value_type>) {
                    continue;
                }
                item = typename T::value_type{};
            }
            list.push_back(std::move(item));
        }
        value = std::move(list);
    } else {
        static_assert(Record<T>, "a field must be a bool, integer, enumeration, float, string, list or record");
        return ReadObject(node, value, path, error, mode);
    }
    return true;
}

// Sets each named member of record to its value in defaults.
template <Record R>
void ResetMembers(R& record, const R& defaults, const std::vector<std::string>& names) {
    R::Fields(record, [&](std::string_view name, auto& value, auto...) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            return;
        }
        R::Fields(defaults, [&](std::string_view other, const auto& fallback, auto...) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::decay_t<decltype(fallback)>>) {
                if (other == name) {
                    value = fallback;
                }
            }
        });
    });
}

// Parses text into a new record (fields the text lacks keep their zero value). Nothing when the text
// is not a JSON object or, read strictly, when a member does not fit; the reason goes to error when
// it is given. Read with Mode::Repair, a member that does not fit is listed in error->misfits and
// keeps its zero value, or its value in defaults when they are given.
template <Record R>
std::optional<R> FromJson(std::string_view text, ReadError* error = nullptr, Mode mode = Mode::Strict,
                          const R* defaults = nullptr) {
    ReadError local;
    ReadError& out = error != nullptr ? *error : local;
    const auto node = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (node.is_discarded()) {
        out.message = "not valid JSON";
        return std::nullopt;
    }
    R record{};
    if (!ReadObject(node, record, std::string(), out, mode)) {
        return std::nullopt;
    }
    if (defaults != nullptr && !out.misfitMembers.empty()) {
        ResetMembers(record, *defaults, out.misfitMembers);
    }
    return record;
}

}  // namespace engine::json
