// A real shipped stage solved with scripted key presses only, from a fresh start to the clear
// recorded in the stored place.

#include <gtest/gtest.h>

#include <sstream>

#include "const/CO.h"
#include "engine/input/InputScript.h"
#include "records/GameMaster.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "model/LevelLoader.h"
#include "support/GameSupport.h"

namespace {

// Key presses that walk the cursor row by row and fill every cell of the solution.
std::string SolvingScript(const Level& level, long startFrame) {
    std::ostringstream script;
    long frame = startFrame;
    int cx = 0, cy = 0;
    auto key = [&](const char* name) {
        script << "{\"frame\":" << frame << ",\"key\":\"" << name << "\"}\n";
        frame += 2;
    };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (level.map()[static_cast<size_t>(x + y * 20)] != Board::State::Box) {
                continue;
            }
            for (; cy < y; ++cy) key("Down");
            for (; cx < x; ++cx) key("Right");
            for (; cx > x; --cx) key("Left");
            key("Z");
        }
    }
    return script.str();
}

TEST(EndToEnd, AShippedStageSolvedByKeysAloneIsRecordedAsCleared) {
    testing_support::GameFixture game;
    const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
    // The first inverted stage of the game: the hardest kind to get right end to end.
    std::string crest;
    int stage = -1;
    for (const KamonMaster& k : master->kamonMasters) {
        for (int s = 0; s < 25 && stage < 0; ++s) {
            if (k.stageKind[static_cast<size_t>(s)] == StageKind::TargetHanten) {
                crest = k.kamonName;
                stage = s;
            }
        }
        if (stage >= 0) {
            break;
        }
    }
    ASSERT_GE(stage, 0);
    const Level level = LevelLoader::load(crest, stage, true);
    const auto script = engine::InputScript::Parse(SolvingScript(level, 5));

    game.BootInto("PazzleScene", crest, stage);
    ASSERT_EQ(game.loaded().back(), "PazzleScene");
    long frame = 0;
    for (; frame < script.lastFrame() + 60 * 8 && game.loaded().back() != "StageScene"; ++frame) {
        script.Feed(frame, game.engine().input(), {});
        game.Step();
    }
    EXPECT_EQ(game.loaded(), (std::vector<std::string>{"TitleScene", "PazzleScene", "StageScene"}));
    game.Step(60 * 3);  // the celebration
    const auto place = PositionData::LoadPositionData();
    EXPECT_EQ(place->sceneName, "StageScene");
    EXPECT_EQ(place->kamonName, crest);
    EXPECT_FALSE(place->isStageClear) << "the crest's screen has recorded the clear";
    const auto progress = ProgressData::LoadProgressData();
    ASSERT_NE(progress->Find(crest), nullptr);
    EXPECT_EQ(progress->Find(crest)->stageStates[static_cast<size_t>(stage)], StageState::Complete);
    EXPECT_TRUE(game.log().empty()) << game.log().front();
}

}  // namespace
