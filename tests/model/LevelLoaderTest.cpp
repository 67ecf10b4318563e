// Reading a stage's solution from the crest atlas: image names, orientation, alpha and inversion.

#include "model/LevelLoader.h"

#include <gtest/gtest.h>

#include "const/CO.h"
#include "model/BoardMap.h"
#include "support/EngineSupport.h"

namespace {

using engine::Color;
using State = Board::State;

// Stages go into one shared atlas object, registered once in SetUp. Images a test adds later are
// therefore seen by load(), which looks a stage up by the name built from crest and number.
class LevelLoaderTest : public ::testing::Test {
protected:
    // Adds a 20x20 stage image, on a larger sheet at an offset, to the crest atlas.
    engine::PixelImage& AddStage(const std::string& name) {
        auto sheet = std::make_shared<engine::PixelImage>(64, 48);
        sheets.push_back(sheet);
        // The fractional rectangle checks that the loader drops fractions: 30.7, 10.2 and 20.9
        // must act as 30, 10 and 20, the origin that SetStagePixel writes to.
        atlas->Add({name, sheet, {30.7f, 10.2f, 20.9f, 20.0f}});
        return *sheet;
    }

    void SetUp() override { services.resources().AddAtlas(std::string(CO::KAMON_ATLAS_PATH), atlas); }

    // Sets the stage pixel at column x, row y counted from the image's top.
    static void SetStagePixel(engine::PixelImage& sheet, int x, int yFromTop, Color color) {
        // The sheet's rows count upward from the bottom, so the image's top row (0) lands on sheet
        // row 29 and its bottom row (19) on sheet row 10.
        sheet.SetPixel(30 + x, 10 + 19 - yFromTop, color);
    }

    testing_support::InstalledServices services;
    std::shared_ptr<engine::SpriteAtlas> atlas = std::make_shared<engine::SpriteAtlas>();
    std::vector<std::shared_ptr<engine::PixelImage>> sheets;
};

TEST_F(LevelLoaderTest, StageIdsRunFiveToARow) {
    const std::pair<int, const char*> cases[] = {
        {0, "X_1_1"}, {4, "X_1_5"}, {5, "X_2_1"}, {7, "X_2_3"}, {24, "X_5_5"},
    };
    // Stage 7 gives 7 / 5 = 1 and 7 % 5 = 2; both count from one in the name, hence X_2_3.
    for (const auto& [stage, name] : cases) {
        EXPECT_EQ(LevelLoader::imageName("X", stage), name);
        AddStage(name);
        const Level level = LevelLoader::load("X", stage, false);
        EXPECT_EQ(level.width(), 20);
        EXPECT_EQ(level.height(), 20);
        EXPECT_EQ(level.map().size(), 400u);
    }
}

TEST_F(LevelLoaderTest, TheImagesTopRowIsBoardRowZero) {
    auto& sheet = AddStage("X_1_1");
    SetStagePixel(sheet, 0, 0, {0, 0, 0, 1});
    SetStagePixel(sheet, 7, 19, {1, 1, 1, 1.0f / 255.0f});  // the faintest alpha an image can hold
    // Only alpha decides a box, so this red pixel must stay Nothing while the black one at (0, 0)
    // counts.
    SetStagePixel(sheet, 3, 2, {1, 0, 0, 0});  // coloured but fully transparent
    const Level level = LevelLoader::load("X", 0, false);
    const BoardMap map(level.width(), level.height(), level.map());
    EXPECT_EQ(map.boxCount(), 2);
    EXPECT_EQ(map.get(0, 0), State::Box);
    EXPECT_EQ(map.get(7, 19), State::Box);
    EXPECT_EQ(map.get(3, 2), State::Nothing);
}

TEST_F(LevelLoaderTest, HantenInvertsTheStage) {
    SetStagePixel(AddStage("X_1_1"), 0, 0, {0, 0, 0, 1});
    const Level level = LevelLoader::load("X", 0, true);
    const BoardMap map(level.width(), level.height(), level.map());
    // One opaque pixel out of 400 leaves 399 boxes once inverted.
    EXPECT_EQ(map.boxCount(), 399);
    EXPECT_EQ(map.get(0, 0), State::Nothing);
    EXPECT_EQ(map.get(1, 0), State::Box);
}

TEST_F(LevelLoaderTest, MissingAtlasOrImageOrTooSmallImageIsAnError) {
    // The atlas is registered but still empty, so this first failure is about the image.
    EXPECT_THROW(LevelLoader::load("X", 0, false), engine::ResourceError);
    auto small = std::make_shared<engine::PixelImage>(10, 10);
    atlas->Add({"X_1_1", small, {0, 0, 10, 10}});
    EXPECT_THROW(LevelLoader::load("X", 0, false), std::out_of_range);
    // Registering null under the same path replaces the filled atlas, which makes the atlas itself
    // the missing resource.
    services.resources().AddAtlas(std::string(CO::KAMON_ATLAS_PATH), nullptr);
    EXPECT_THROW(LevelLoader::load("X", 0, false), engine::ResourceError);
}

TEST(LevelLoader, DebugStageWritesOneTextPerRow) {
    std::vector<Color> pixels(400);
    pixels[1].a = 1;
    // Index 399 is 19 * 20 + 19, the last column of the last row. DebugStage keeps the order of
    // the pixels it is given, without turning them upside down.
    pixels[399].a = 0.5f;
    const auto rows = LevelLoader::DebugStage(pixels);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "01000000000000000000");
    EXPECT_EQ(rows[19], "00000000000000000001");
}

}  // namespace
