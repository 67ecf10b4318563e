// The game itself, headless, run again and again on one data folder with scripted keys only: the
// crest is unlocked from the list, then every stage to play is opened and solved in its own run,
// each clear celebrated on the crest's map. Afterwards the store holds the whole crest complete,
// the analytics log one clear per stage and one completed crest, and the last screen shows the
// crest's name on its plate. Every run also draws each frame whole beside the frame drawn in part
// and finds them alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "const/CO.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/sdl/SdlImages.h"
#include "records/GameMaster.h"
#include "records/ProgressData.h"
#include "model/LevelLoader.h"
#include "support/AssetSupport.h"
#include "support/EngineSupport.h"

namespace {

namespace fs = std::filesystem;

// One scripted run: key presses and the frame after the last one.
class Script {
public:
    explicit Script(long start) : m_frame(start) {}
    void Key(const char* name, long gap = 2) {
        m_text << "{\"frame\":" << m_frame << ",\"key\":\"" << name << "\"}\n";
        m_frame += gap;
    }
    void Hold(const char* name, bool down) {
        m_text << "{\"frame\":" << m_frame << ",\"" << (down ? "keydown" : "keyup") << "\":\"" << name << "\"}\n";
        m_frame += 2;
    }
    void Wait(long frames) { m_frame += frames; }
    long frame() const { return m_frame; }
    void Save(const fs::path& file) const { std::ofstream(file) << m_text.str(); }

private:
    std::ostringstream m_text;
    long m_frame;
};

// Walks the cursor through the rows in a snake, right along one row and left along the next,
// holding the fill key over each run of the solution's cells so that the cursor paints it.
void Solve(Script& script, const Level& level) {
    int cx = 0;
    auto moveTo = [&](int x) {
        for (; cx < x; ++cx) script.Key("Right");
        for (; cx > x; --cx) script.Key("Left");
    };
    auto box = [&](int x, int y) { return level.map()[static_cast<size_t>(x + y * 20)] == Board::State::Box; };
    for (int y = 0; y < 20; ++y) {
        if (y > 0) {
            script.Key("Down");
        }
        const int step = y % 2 == 0 ? 1 : -1;
        for (int x = step > 0 ? 0 : 19; x >= 0 && x < 20; x += step) {
            if (!box(x, y)) {
                continue;
            }
            int end = x;
            while (end + step >= 0 && end + step < 20 && box(end + step, y)) {
                end += step;
            }
            moveTo(x);
            script.Hold("Z", true);
            moveTo(end);
            script.Hold("Z", false);
            x = end;
        }
    }
}

class CrestEndToEnd : public ::testing::Test {
protected:
    // Runs the game headless for frames with script; returns its exit status.
    int Run(const std::string& arguments, const Script& script, long frames, const std::string& name) {
        const fs::path input = data.path() / (name + ".jsonl");
        script.Save(input);
        const std::string command = std::string("KENMORA_CHECK_REDRAW=1 \"") + KENMORA_BINARY + "\" --headless --size 480x270 --lang ja --data-dir \"" +
                                    data.path().string() + "\" --frames " + std::to_string(frames) + " --input \"" +
                                    input.string() + "\" " + arguments + " 2>>\"" + (data.path() / "stderr.txt").string() +
                                    "\"";
        return std::system(command.c_str());
    }
    std::string Errors() {
        std::ifstream in(data.path() / "stderr.txt");
        std::string line, errors;
        while (std::getline(in, line)) {
            const bool alike = line.rfind("redraw check: ", 0) == 0 && line.ends_with(" 0 differ");
            if (line.rfind("scene: ", 0) != 0 && !alike) {
                errors += line + "\n";
            }
        }
        return errors;
    }
    testing_support::TemporaryFolder data;
};

TEST_F(CrestEndToEnd, EveryStageOfACrestSolvedRunByRunCompletesTheCrest) {
    testing_support::InstalledServices services;
    engine::Resources::Install(std::make_shared<testing_support::OverlayResources>());
    const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
    // The crest with the fewest stages to play, to keep the runs short.
    int index = 0, fewest = 26;
    for (int i = 0; i < static_cast<int>(master->kamonMasters.size()); ++i) {
        const auto& kinds = master->kamonMasters[static_cast<size_t>(i)].stageKind;
        const int playable = static_cast<int>(std::count_if(kinds.begin(), kinds.end(), IsPlayable));
        if (playable < fewest) {
            fewest = playable;
            index = i;
        }
    }
    const KamonMaster& crest = master->kamonMasters[static_cast<size_t>(index)];
    // A player past the first-run teaching: its steps are not what this plays (and it starts the
    // cursor elsewhere than the snake of the solving script).
    engine::SqlitePreferencesStore(data.path() / "prefs.sqlite3")
        .SetString(CO::KEY_TUTORIAL_PREFS, R"({"version":"1.1.0","done":true})");

    // Unlock it from the list: Start, down and across to the crest, touch it, yes.
    Script unlock(20);
    unlock.Key("Return", 20);
    for (int i = 0; i < index / 5; ++i) unlock.Key("Down", 4);
    for (int i = 0; i < index % 5; ++i) unlock.Key("Right", 4);
    unlock.Key("Return", 20);
    unlock.Key("Return", 60);
    ASSERT_EQ(Run("", unlock, unlock.frame(), "unlock"), 0) << Errors();
    const int pointsAfterUnlock = [&] {
        engine::Preferences::Install(std::make_shared<engine::SqlitePreferencesStore>(data.path() / "prefs.sqlite3"));
        const int points = ProgressData::LoadProgressData()->points;
        engine::Preferences::Install(std::make_shared<engine::MemoryPreferencesStore>());
        return points;
    }();
    EXPECT_EQ(pointsAfterUnlock, CO::START_POINT + CO::PUT_UNLOCK_POINT);

    // Each stage in its own run; the review question comes at the 5th clear and at the crest's
    // completion, and is declined.
    int clears = 0;
    for (int stage = 0; stage < 25; ++stage) {
        if (!IsPlayable(crest.stageKind[static_cast<size_t>(stage)])) {
            continue;
        }
        ++clears;
        const bool last = clears == fewest;
        Script script(12);
        const StageKind kind = crest.stageKind[static_cast<size_t>(stage)];
        Solve(script, LevelLoader::load(crest.kamonName, stage, kind == StageKind::TargetHanten));
        script.Wait(20);
        if (clears == 1) {
            script.Wait(60 * 3);  // the clear's flash on the puzzle screen, once
        } else {
            script.Key("X", 10);  // skips it
        }
        script.Wait(last ? 60 * 9 : 60 * 3);  // the celebration on the map
        if (clears == 5 || last) {
            script.Key("Escape", 60);  // "no" to the review question
        }
        const std::string shot = last ? "--screenshot \"" + (data.path() / "complete.png").string() + "\"" : "";
        ASSERT_EQ(Run("--crest " + crest.kamonName + " --stage " + std::to_string(stage) + " " + shot, script,
                      script.frame(), "stage" + std::to_string(stage)),
                  0)
            << Errors();
    }
    EXPECT_EQ(Errors(), "");

    engine::Preferences::Install(std::make_shared<engine::SqlitePreferencesStore>(data.path() / "prefs.sqlite3"));
    const auto progress = ProgressData::LoadProgressData();
    const KamonData* data_ = progress->Find(crest.kamonName);
    ASSERT_NE(data_, nullptr);
    EXPECT_EQ(data_->kamonState, KamonState::Complete);
    for (int stage = 0; stage < 25; ++stage) {
        EXPECT_EQ(data_->stageStates[static_cast<size_t>(stage)], StageState::Complete) << stage;
    }
    // Playing is free (a run that began on the next day got that day's bonus).
    EXPECT_TRUE(progress->points == pointsAfterUnlock || progress->points == pointsAfterUnlock + CO::GET_DAILY_BONUS_POINT)
        << progress->points;

    std::ifstream log(data.path() / "analytics.jsonl");
    std::string line;
    int stageClears = 0, crestClears = 0;
    while (std::getline(log, line)) {
        const bool service = line.find("\"sink\":\"service\"") != std::string::npos;
        stageClears += service && line.find("\"event\":\"stage_clear\"") != std::string::npos;
        crestClears += service && line.find("\"event\":\"kamon_complete_all\"") != std::string::npos;
    }
    EXPECT_EQ(stageClears, fewest);
    EXPECT_EQ(crestClears, 1);

    // The plate has turned white under the crest's name (left of the name, inside the plate, on the
    // 480x270 screen).
    const engine::PixelImage shot = engine::DecodeImageFile(data.path() / "complete.png");
    const engine::Color plate = shot.GetPixel(343, 270 - 75);
    EXPECT_GT(plate.r, 0.95f);
    EXPECT_GT(plate.g, 0.95f);
    EXPECT_GT(plate.b, 0.95f);
    if (const char* keep = std::getenv("KENMORA_KEEP_SCREENSHOT")) {
        fs::copy_file(data.path() / "complete.png", keep, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
