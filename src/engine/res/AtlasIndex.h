#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The JSON index of a sprite atlas: the sheet's file name and each sprite's name and rectangle in
// the sheet's pixels (origin top-left, y down):
//     {"image":"sheet.png","sprites":[{"name":"a","x":0,"y":0,"w":20,"h":20}, ...]}
struct AtlasIndex {
    struct Entry {
        std::string name;
        RectF rect;
    };
    std::string image;
    std::vector<Entry> sprites;

    // Reads an index; throws ResourceError naming `where` and what is wrong when the text is not
    // one (not JSON, a member missing or of the wrong type, a rectangle that is empty or negative).
    static AtlasIndex Parse(std::string_view text, const std::string& where);
};

}  // namespace engine
