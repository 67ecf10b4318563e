// The picture of a stage: its part image, or its kind's placeholder while it is incomplete.

#include "crests/CommonScript.h"

#include <gtest/gtest.h>

#include "const/CO.h"
#include "support/EngineSupport.h"

namespace {

// Checks which sprite a stage gets from its index, kind and state, by giving the component an
// atlas of named parts and five named placeholders and comparing only the names that come back.
// The atlas is registered before the component exists, and each row of the table then goes through
// one GetKamonPartsSprite call.
TEST(CommonScript, IncompleteStagesShowTheirPlaceholderAndCompleteOrOpenOnesTheirPart) {
    testing_support::InstalledServices services;
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    auto sheet = std::make_shared<engine::PixelImage>(100, 100);
    // The atlas is sparse: X_1_4 is left out, so a lookup for stage 3 finds no part.
    for (const char* name : {"X_1_1", "X_1_5", "X_2_1", "X_2_3", "X_5_5"}) {
        atlas->Add({name, sheet, {0, 0, 20, 20}});
    }
    services.resources().AddAtlas(std::string(CO::KAMON_ATLAS_PATH), atlas);
    testing_support::EngineFixture fixture;
    CommonScript& common = fixture.canvas().AddComponent<CommonScript>();
    auto placeholder = [](const char* name) {
        return std::make_shared<const engine::Sprite>(engine::Sprite{name, nullptr, {}});
    };
    common._SpriteTarget = placeholder("target");
    common._SpriteHatenaH = placeholder("h");
    common._SpriteHatenaV = placeholder("v");
    common._SpriteHatenaHV = placeholder("hv");
    common._SpriteTargetHanten = placeholder("hanten");

    struct Case {
        int stage;
        StageKind kind;
        StageState state;
        const char* shown;  // a part name or a placeholder name; empty for none
    };
    // Part names count rows and columns from 1, five stages to a row: stage 7 is 7 / 5 + 1 = 2 and
    // 7 % 5 + 1 = 3, so X_2_3. Stage 25 would fall in a sixth row, which the atlas lacks. Kind
    // value 6 gets its part even while incomplete, as Open does.
    const Case cases[] = {
        {0, StageKind::Target, StageState::Incomplete, "target"},
        {4, StageKind::Target, StageState::Complete, "X_1_5"},
        {5, StageKind::TargetHanten, StageState::Incomplete, "hanten"},
        {5, StageKind::TargetHanten, StageState::Complete, "X_2_1"},
        {7, StageKind::Open, StageState::Incomplete, "X_2_3"},
        {7, StageKind::Horizontal, StageState::Incomplete, "h"},
        {7, StageKind::Vertical, StageState::Incomplete, "v"},
        {7, StageKind::HorizontalVertical, StageState::Incomplete, "hv"},
        {7, StageKind::Horizontal, StageState::Complete, "X_2_3"},
        {24, static_cast<StageKind>(6), StageState::Incomplete, "X_5_5"},
        {3, StageKind::Open, StageState::Complete, ""},        // no such image
        {3, StageKind::Target, StageState::Incomplete, "target"},  // still the placeholder
        {25, StageKind::Open, StageState::Complete, ""},
    };
    for (const auto& c : cases) {
        const auto sprite = common.GetKamonPartsSprite("X", c.stage, c.kind, c.state);
        // A null sprite is turned into an empty name, so the rows that expect no picture compare
        // cleanly instead of dereferencing null.
        EXPECT_EQ(sprite ? sprite->name : std::string(), c.shown) << c.stage << " " << static_cast<int>(c.kind);
    }
}

}  // namespace
