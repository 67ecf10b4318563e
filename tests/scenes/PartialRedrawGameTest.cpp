// The game's frames drawn in part are the pixels of whole redraws: the real binary, headless, draws
// every frame both ways ($KENMORA_CHECK_REDRAW) through the title's demo, a fling of the list, a
// move on the puzzle with its question and the settings, on a 16:9 and a wide screen. The clear's
// flash, the map's celebrations and the crest's are checked in CrestEndToEndTest.cpp.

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
};

const char* const kSizes[] = {"1280x720", "2400x1080"};

TEST(PartialRedrawGame, EveryFrameDrawnInPartIsTheWholeRedraw) {
    for (const Case& c : kCases) {
        for (const char* size : kSizes) {
            SCOPED_TRACE(std::string(c.name) + " at " + size);
            testing_support::TemporaryFolder folder;
            const fs::path data = folder.path() / "data";
            fs::create_directories(data);
            if (c.pastTeaching) {
                engine::SqlitePreferencesStore(data / "prefs.sqlite3")
                    .SetString(CO::KEY_TUTORIAL_PREFS, R"({"version":"1.1.0","done":true})");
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
