// The game's frames drawn in part are the pixels of whole redraws: the real binary, headless, draws
// every frame both ways ($KENMORA_CHECK_REDRAW) through the title's demo, a fling of the list, a
// move on the puzzle with its question and the settings, and a crest's celebration (its light
// turning over the map, partly off a wide screen), on a 16:9 and a wide screen. The clear's flash
// and the map's celebration of a stage are checked, on a small screen, in CrestEndToEndTest.cpp.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "const/CO.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "support/EngineSupport.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    const char* arguments;
    bool pastTeaching;
    const char* script;  // one event a line
    int frames;
    bool crestJustCompleted = false;  // the first crest's 25 stages solved, its celebration next
};

const Case kCases[] = {
    {"title demo", "", false, "", 300},
    {"list fling", "", true,
     "{\"frame\":20,\"key\":\"Return\"}\n"
     "{\"frame\":90,\"down\":[640,600]}\n{\"frame\":91,\"move\":[640,450]}\n{\"frame\":92,\"move\":[640,250]}\n"
     "{\"frame\":93,\"up\":[640,200]}\n"
     "{\"frame\":200,\"down\":[640,200]}\n{\"frame\":201,\"move\":[640,400]}\n{\"frame\":202,\"up\":[640,600]}\n",
     320},
    {"puzzle, question and settings", "--crest k001 --stage 0", true,
     "{\"frame\":20,\"key\":\"Right\"}\n{\"frame\":24,\"key\":\"Down\"}\n{\"frame\":28,\"key\":\"Z\"}\n"
     "{\"frame\":40,\"key\":\"X\"}\n{\"frame\":60,\"key\":\"Escape\"}\n{\"frame\":120,\"key\":\"Escape\"}\n"
     "{\"frame\":160,\"key\":\"Escape\"}\n{\"frame\":200,\"key\":\"Return\"}\n",
     300},
    {"crest celebration", "", true, "", 240, true},
};

// The records of a player who has just solved the first crest's last stage.
void SeedCrestJustCompleted(engine::SqlitePreferencesStore& store) {
    std::string states;
    for (int i = 0; i < 25; ++i) states += i == 0 ? "1" : ",1";
    store.SetString(CO::KEY_PROGRESS_PREFS,
                    R"({"version":"1.1.0","gameStartDateTime":"2026-01-01 00:00:00","userid":"USER","passwd":"KENMORAP",)"
                    R"("points":500,"kamonDatas":[{"kamonName":"k016","kamonState":2,"stageStates":[)" +
                        states + "]}]}");
    store.SetString(CO::KEY_POSITION_PREFS,
                    R"({"version":"1.1.0","sceneName":"StageScene","scrollPosition":0,"kamonName":"k016","stageId":0,)"
                    R"("isStageClear":false,"clearStageId":0,"tilesize":0,"isKamonClear":true})");
}

const char* const kSizes[] = {"1280x720", "2400x1080"};

TEST(PartialRedrawGame, EveryFrameDrawnInPartIsTheWholeRedraw) {
    for (const Case& c : kCases) {
        for (const char* size : kSizes) {
            SCOPED_TRACE(std::string(c.name) + " at " + size);
            testing_support::TemporaryFolder folder;
            const fs::path data = folder.path() / "data";
            fs::create_directories(data);
            if (c.pastTeaching) {
                engine::SqlitePreferencesStore store(data / "prefs.sqlite3");
                store.SetString(CO::KEY_TUTORIAL_PREFS, R"({"version":"1.1.0","done":true})");
                if (c.crestJustCompleted) {
                    SeedCrestJustCompleted(store);
                }
            }
            const fs::path script = folder.path() / "script.jsonl";
            std::ofstream(script) << c.script;
            const fs::path log = folder.path() / "stderr.txt";
            const std::string command = std::string("KENMORA_CHECK_REDRAW=1 \"") + KENMORA_BINARY +
                                        "\" --headless --lang en --size " + size + " --frames " +
                                        std::to_string(c.frames) + " --data-dir \"" + data.string() + "\" --input \"" +
                                        script.string() + "\" " + c.arguments + " 2>\"" + log.string() + "\"";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            std::ifstream in(log);
            std::string line, check;
            while (std::getline(in, line)) {
                if (line.rfind("redraw check: ", 0) == 0) check = line;
            }
            ASSERT_FALSE(check.empty()) << "no redraw check was reported";
            EXPECT_TRUE(check.ends_with(" 0 differ")) << check;
            EXPECT_EQ(check.find(" 0 frames compared"), std::string::npos) << check;
        }
    }
}

}  // namespace
