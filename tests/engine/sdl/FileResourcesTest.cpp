// Resources from asset files: an atlas index with its PNG sheet, where sprite corners given
// top-down become bottom-left rectangles, and damaged indexes.

#include "engine/res/FileResources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdl/SdlImages.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// These tests write an atlas index and its PNG into a temporary folder, then load them by a path
// without extension. The good index checks the flip from top-down corners to bottom-left
// rectangles, down to one marked pixel, and that an absent resource gives an empty result. The
// damaged ones must instead throw an error that contains the folder's path.
TEST(FileResources, AnAtlasSpriteReadsThePixelsItsIndexNames) {
    testing_support::TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "atlas");
    PixelImage sheet(8, 4);
    sheet.SetPixel(5, 3, Color::White());  // top row (y up from the bottom), column 5
    SavePng(sheet, folder.path() / "atlas" / "sheet.png");
    std::ofstream(folder.path() / "atlas" / "index.json")
        << R"({"image":"sheet.png","sprites":[{"name":"right","x":4,"y":0,"w":4,"h":2}]})";
    std::ofstream(folder.path() / "note.txt") << "hello";
    FileResources resources(folder.path(), DecodeImageFile);

    const auto atlas = resources.LoadAtlas("atlas/index");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas, resources.LoadAtlas("atlas/index")) << "loaded once";
    const auto sprite = atlas->GetSprite("right");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect.x, 4);
    // Flipped by sheet height minus y minus h: 4 - 0 - 2 = 2.
    EXPECT_EQ(sprite->rect.y, 2);  // the top two rows, counted from the bottom
    const auto pixels = sprite->texture->GetPixels(4, 2, 4, 2);
    // Sheet pixel (5, 3) is (1, 1) within the sprite at (4, 2), so its index is row 1 times width
    // 4, plus 1.
    EXPECT_EQ(pixels[4 + 1].a, 1.0f) << "the sprite's own top row, column 1";
    EXPECT_EQ(resources.LoadText("note"), "hello");
    EXPECT_FALSE(resources.LoadText("missing"));
    EXPECT_FALSE(resources.LoadAtlas("atlas/none"));
}

// Read ahead on a thread, an atlas is the one a plain load reads, kept once; a missing one is null.
TEST(FileResources, AnAtlasReadAheadIsTheOneLoaded) {
    testing_support::TemporaryFolder folder;
    PixelImage sheet(4, 2);
    sheet.SetPixel(1, 0, Color::White());
    SavePng(sheet, folder.path() / "sheet.png");
    std::ofstream(folder.path() / "index.json")
        << R"({"image":"sheet.png","sprites":[{"name":"all","x":0,"y":0,"w":4,"h":2}]})";
    FileResources resources(folder.path(), DecodeImageFile);
    resources.PrefetchAtlas("index");
    resources.PrefetchAtlas("index");  // asked twice: read once
    resources.PrefetchAtlas("none");
    const auto atlas = resources.LoadAtlas("index");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas, resources.LoadAtlas("index"));
    const auto sprite = atlas->GetSprite("all");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->GetPixels(1, 0, 1, 1)[0].a, 1.0f);
    EXPECT_FALSE(resources.LoadAtlas("none"));
}

// Damaged, the same error whether the atlas was read ahead or when first asked for.
TEST(FileResources, ADamagedIndexIsAnErrorNamingIt) {
    testing_support::TemporaryFolder folder;
    SavePng(PixelImage(4, 4), folder.path() / "sheet.png");
    const std::pair<const char*, const char*> cases[] = {
        {"a", "{broken"},
        {"b", R"({"image":"sheet.png","sprites":[{"x":0}]})"},
        {"c", R"({"image":"sheet.png","sprites":[{"name":"n","x":2,"y":2,"w":4,"h":4}]})"},
        {"d", R"({"image":"missing.png","sprites":[]})"},
    };
    for (const bool ahead : {false, true}) {
        FileResources resources(folder.path(), DecodeImageFile);
        for (const auto& [name, text] : cases) {
            std::ofstream(folder.path() / (std::string(name) + ".json")) << text;
            if (ahead) {
                resources.PrefetchAtlas(name);
            }
            try {
                resources.LoadAtlas(name);
                ADD_FAILURE() << text;
            } catch (const ResourceError& error) {
                EXPECT_NE(std::string(error.what()).find(folder.path().string()), std::string::npos) << error.what();
            }
        }
    }
}

}  // namespace
