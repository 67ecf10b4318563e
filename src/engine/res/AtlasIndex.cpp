/*
 * Turns the JSON text of an atlas index into a sheet name and a list of named rectangles, refusing
 * the whole text at the first fault, so a caller never gets a partly read index. No file is opened
 * here, and whether a rectangle fits its sheet is not checked, as the sheet's size is not known at
 * this point.
 */
#include "engine/res/AtlasIndex.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/res/Resources.h"

namespace engine {

AtlasIndex AtlasIndex::Parse(std::string_view text, const std::string& where) {
    // With exceptions turned off, text that is not JSON gives a discarded value. That value is not
    // an object, so the check below reports it as a ResourceError like other malformed input.
    const auto index = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    const auto image = index.is_object() ? index.find("image") : index.end();
    const auto sprites = index.is_object() ? index.find("sprites") : index.end();
    if (!index.is_object() || image == index.end() || !image->is_string() || sprites == index.end() ||
        !sprites->is_array()) {
        throw ResourceError("atlas index " + where + " is not an atlas index");
    }
    AtlasIndex read;
    read.image = image->get<std::string>();
    for (const auto& entry : *sprites) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string()) {
            throw ResourceError("atlas index " + where + " has a sprite without a name");
        }
        const std::string spriteName = name->get<std::string>();
        auto number = [&](const char* member) {
            const auto value = entry.find(member);
            // A missing member counts as 0. Leaving out x or y thus places the sprite at the
            // sheet's left or top edge, while leaving out w or h is refused below as an empty
            // rectangle.
            if (value == entry.end()) {
                return 0.0f;
            }
            if (!value->is_number() || !std::isfinite(value->get<double>()) || std::abs(value->get<double>()) > 1e7) {
                throw ResourceError("atlas index " + where + ": sprite " + spriteName + " has no number for " + member);
            }
            return value->get<float>();
        };
        const RectF rect{number("x"), number("y"), number("w"), number("h")};
        if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0) {
            throw ResourceError("atlas index " + where + ": sprite " + spriteName + " has an empty rectangle");
        }
        read.sprites.push_back({spriteName, rect});
    }
    return read;
}

}  // namespace engine
