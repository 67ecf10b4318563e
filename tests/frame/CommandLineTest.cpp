// The command line: the options it reads and what it refuses.

#include "frame/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Parse is first given one full line that must be accepted, then lines that each break a rule. A
// refusal is a thrown std::invalid_argument, and its text is compared word for word, so a changed
// message needs a change here too.
TEST(CommandLine, ReadsTheOptionsAndRefusesWhatDoesNotFit) {
    // Some options hold only together: --headless and --screenshot pass because --frames is there,
    // and --crest passes because --stage is.
    const auto line = CommandLine::Parse({"--headless", "--frames", "120", "--screenshot", "out.png", "--size",
                                          "1280x720", "--lang", "ko", "--data-dir", "/tmp/d", "--crest", "k001",
                                          "--stage", "7", "--input", "in.jsonl"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 120);
    EXPECT_EQ(line.screenshot, "out.png");
    EXPECT_EQ(line.width, 1280);
    EXPECT_EQ(line.height, 720);
    EXPECT_EQ(line.language, "ko");
    EXPECT_EQ(line.crest, "k001");
    EXPECT_EQ(line.stage, 7);
    EXPECT_EQ(line.inputScript, "in.jsonl");
    EXPECT_FALSE(line.version || line.announce);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).version);
    EXPECT_TRUE(CommandLine::Parse({"--announce"}).announce);
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Every other part of a line is valid, so only one message can fit: stage 25 comes with a
    // crest, which leaves its range as the fault.
    const Case cases[] = {
        {{"--headless"}, "--headless needs --frames N"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--headless", "--frames", "ten"}, "--frames needs a whole number from 1 to 10000000, not \"ten\""},
        {{"--lang", "fr"}, "--lang must be ja, en, zh or ko, not \"fr\""},
        {{"--size", "big"}, "--size must be WIDTHxHEIGHT, such as 1280x720"},
        {{"--stage", "25", "--crest", "k"}, "--stage needs a whole number from 0 to 24, not \"25\""},
        {{"--crest", "k001"}, "--crest and --stage go together"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means Parse accepted the arguments; ADD_FAILURE records that
            // and lets the remaining cases run.
            CommandLine::Parse(c.arguments);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
