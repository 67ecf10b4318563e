// The atlas index: what it reads, and the texts it refuses with a message naming the file.

#include "engine/res/AtlasIndex.h"

#include <gtest/gtest.h>

#include "engine/res/Resources.h"

namespace {

using engine::AtlasIndex;

// Parses index texts given as strings: a good one, checked field by field, and ten faulty ones
// that must each throw a ResourceError. The second argument of Parse is the name that the error
// message has to carry.
TEST(AtlasIndex, ReadsTheSheetAndEverySpritesRectangle) {
    const auto index = AtlasIndex::Parse(
        R"({"image":"sheet.png","sprites":[{"name":"a_1_1","x":0,"y":20,"w":20,"h":20},{"name":"b","w":1,"h":2}]})",
        "test.json");
    EXPECT_EQ(index.image, "sheet.png");
    ASSERT_EQ(index.sprites.size(), 2u);
    EXPECT_EQ(index.sprites[0].name, "a_1_1");
    EXPECT_EQ(index.sprites[0].rect, (engine::RectF{0, 20, 20, 20}));
    EXPECT_EQ(index.sprites[1].rect, (engine::RectF{0, 0, 1, 2})) << "a missing corner is 0";
}

TEST(AtlasIndex, RefusesTextsThatAreNotAnIndex) {
    // The later entries are valid JSON with a bad value: a string for a number, a zero width, a
    // negative corner, and 1e300, which is far beyond a float's range.
    const char* texts[] = {
        "",
        "[]",
        R"({"image":3,"sprites":[]})",
        R"({"image":"s.png"})",
        R"({"image":"s.png","sprites":[7]})",
        R"({"image":"s.png","sprites":[{"x":0}]})",
        R"({"image":"s.png","sprites":[{"name":"a","x":"0","w":1,"h":1}]})",
        R"({"image":"s.png","sprites":[{"name":"a","w":0,"h":1}]})",
        R"({"image":"s.png","sprites":[{"name":"a","x":-1,"w":1,"h":1}]})",
        R"({"image":"s.png","sprites":[{"name":"a","w":1e300,"h":1}]})",
    };
    for (const char* text : texts) {
        // Caught by hand so that the message can be checked and an accepted text named; an
        // exception of another type leaves the loop and fails the test.
        try {
            AtlasIndex::Parse(text, "test.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find("atlas index test.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
