#pragma once

// The JSON form of saved records: one object on one line, one member per field, named as the field
// and in field order; enumerations as integers; floats as the shortest text that reads back as the
// same 32-bit float. Reading fills the members it finds, ignores unknown ones, and leaves a field
// whose member is missing at the value it had (a record's zero value when it was just built).
//
// A record lists its fields once, for reading and writing alike:
//
//     struct Point {
//         int x = 0;
//         int y = 0;
//         static void Fields(auto& self, auto&& field) { field("x", self.x); field("y", self.y); }
//     };

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

namespace detail {

struct AnyField {
    template <class T>
    void operator()(std::string_view, T&) const {}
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
    R::Fields(record, [&](std::string_view name, const auto& value) {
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

// Why a text could not be read as a record: the member's path and what was wrong.
struct ReadError {
    std::string message;
};

template <class T>
bool ReadValue(const nlohmann::json& node, T& value, const std::string& path, ReadError& error);

// Fills record from the members of the JSON object node.
template <Record R>
bool ReadObject(const nlohmann::json& node, R& record, const std::string& path, ReadError& error) {
    if (!node.is_object()) {
        error.message = (path.empty() ? std::string("record") : path) + ": expected an object";
        return false;
    }
    bool ok = true;
    R::Fields(record, [&](std::string_view name, auto& value) {
        if (!ok) {
            return;
        }
        const auto member = node.find(name);
        if (member == node.end()) {
            return;
        }
        ok = ReadValue(*member, value, path.empty() ? std::string(name) : path + "." + std::string(name), error);
    });
    return ok;
}

template <class T>
bool ReadValue(const nlohmann::json& node, T& value, const std::string& path, ReadError& error) {
    auto wrong = [&](const char* expected) {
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
        if (!node.is_number_integer()) {
            return wrong("an integer");
        }
        if (node.is_number_unsigned()) {
            const auto number = node.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max())) {
                return wrong("an integer in range");
            }
            value = static_cast<T>(static_cast<Underlying>(number));
        } else {
            const auto number = node.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()) ||
                (number > 0 && static_cast<std::uint64_t>(number) >
                                   static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max()))) {
                return wrong("an integer in range");
            }
            value = static_cast<T>(static_cast<Underlying>(number));
        }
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
            if (!ReadValue(node[i], item, path + "[" + std::to_string(i) + "]", error)) {
                return false;
            }
            list.push_back(std::move(item));
        }
        value = std::move(list);
    } else {
        static_assert(Record<T>, "a field must be a bool, integer, enumeration, float, string, list or record");
        return ReadObject(node, value, path, error);
    }
    return true;
}

// Parses text into a new record (fields the text lacks keep their zero value); nothing when the text
// is not JSON or a member has the wrong type, with the reason in error when it is given.
template <Record R>
std::optional<R> FromJson(std::string_view text, ReadError* error = nullptr) {
    ReadError local;
    ReadError& out = error != nullptr ? *error : local;
    const auto node = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (node.is_discarded()) {
        out.message = "not valid JSON";
        return std::nullopt;
    }
    R record{};
    if (!ReadObject(node, record, std::string(), out)) {
        return std::nullopt;
    }
    return record;
}

}  // namespace engine::json
