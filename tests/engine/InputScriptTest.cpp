// Scripted input: what each line becomes, at which frame, and the lines that are refused.

#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"

namespace {

using namespace engine;

TEST(InputScript, LinesBecomeEventsAtTheirFrames) {
    const auto script = InputScript::Parse(
        "{\"frame\":3,\"tap\":[100,200]}\n"
        "\n"
        "{\"frame\":3,\"key\":\"Z\"}\n"
        "{\"frame\":4,\"down\":[10,20],\"id\":2}\n"
        "{\"frame\":5,\"move\":[30,40],\"id\":2}\n"
        "{\"frame\":6,\"up\":[30,40],\"id\":2}\n"
        "{\"frame\":6,\"keydown\":\"Left\"}\n"
        "{\"frame\":9,\"keyup\":\"Left\"}\n"
        "{\"frame\":9,\"screenshot\":\"shot.png\"}\n"
        "{\"frame\":10,\"rtap\":[60,80]}\n"
        "{\"frame\":12,\"hover\":[100,100]}\n");
    InputSystem input;
    input.SetScreenSize({960, 540});  // half size: positions are halved
    std::vector<std::string> events;
    input.SetPointerDispatcher([&](const PointerEvent& e) {
        const char* kinds[] = {"down", "move", "up", "cancel"};
        events.push_back(std::string(kinds[static_cast<int>(e.kind)]) + " " + std::to_string(e.pointerId) + " " +
                         std::to_string(static_cast<int>(e.position.x)) + "," +
                         std::to_string(static_cast<int>(e.position.y)) + (e.secondary ? " right" : ""));
    });
    std::vector<std::string> shots;
    for (long frame = 0; frame <= script.lastFrame(); ++frame) {
        script.Feed(frame, input, [&](const std::string& file) { shots.push_back(file); });
        input.BeginFrame();
        for (const auto& key : input.keyEvents()) {
            events.push_back("frame " + std::to_string(frame) + " " + key.key + (key.down ? " down" : " up"));
        }
        if (frame == 7) {
            EXPECT_TRUE(input.IsKeyHeld("Left"));
        }
    }
    // Pointer events are dispatched as the frame starts; the keys are listed after them.
    EXPECT_EQ(events, (std::vector<std::string>{"down 0 50,100", "frame 3 Z down", "up 0 50,100", "down 2 5,10",
                                                "frame 4 Z up", "move 2 15,20", "up 2 15,20", "frame 6 Left down",
                                                "frame 9 Left up", "down -2 30,40 right", "up -2 30,40 right",
                                                "move -1 50,50"}));
    EXPECT_EQ(shots, (std::vector<std::string>{"shot.png"}));
}

TEST(InputScript, MalformedLinesAreErrorsNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"not json", "input line 1: not a JSON object"},
        {"{\"frame\":1,\"tap\":[1,2]}\n[1]", "input line 2: not a JSON object"},
        {"{\"tap\":[1,2]}", "input line 1: \"frame\" must be a whole number of at least 0"},
        {"{\"frame\":-1,\"tap\":[1,2]}", "input line 1: \"frame\" must be a whole number of at least 0"},
        {"{\"frame\":5,\"key\":\"A\"}\n{\"frame\":4,\"key\":\"B\"}", "input line 2: frame 4 comes after frame 5"},
        {"{\"frame\":1,\"tap\":[1]}", "input line 1: a position must be [x, y]"},
        {"{\"frame\":1,\"key\":3}", "input line 1: a key must be named by a text"},
        {"{\"frame\":1,\"jump\":true}", "input line 1: unknown event in {\"frame\":1,\"jump\":true}"},
        {"{\"frame\":1,\"tap\":[1,2],\"key\":\"A\"}", "input line 1: expected \"frame\" and one event"},
        {"{\"frame\":1,\"down\":[1,2],\"id\":-3}", "input line 1: \"id\" must be a whole number of at least 0"},
        {"{\"frame\":1,\"screenshot\":\"\"}", "input line 1: a screenshot needs a file name"},
    };
    for (const auto& c : cases) {
        try {
            InputScript::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// A value nested far deeper than any real line, in an event nobody knows: the message quotes the
// line cut short and never writes the value out again (which would overflow the stack).
TEST(InputScript, AHugeDeeplyNestedLineMakesAShortMessage) {
    const std::string deep = "{\"frame\":1,\"jump\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    try {
        InputScript::Parse(deep);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_LT(message.size(), 120u) << message.substr(0, 200);
        EXPECT_EQ(message.rfind("input line 1: unknown event in {\"frame\":1,\"jump\":[[[", 0), 0u) << message;
    }
}

// A key tapped within one frame (down and up queued together) is held for at least one frame, and
// so is a pointer pressed and released together; what follows the release keeps its order.
TEST(InputSystem, APressAndReleaseInOneFrameIsSeenForAFrame) {
    InputSystem input;
    std::vector<std::string> pointer;
    input.SetPointerDispatcher([&](const PointerEvent& e) {
        pointer.push_back(e.kind == PointerEvent::Kind::Down ? "down" : e.kind == PointerEvent::Kind::Up ? "up" : "?");
    });
    input.Queue(KeyEvent{"Z", true});
    input.Queue(KeyEvent{"Z", false});
    input.Queue(KeyEvent{"X", true});
    PointerEvent down;
    down.kind = PointerEvent::Kind::Down;
    PointerEvent up = down;
    up.kind = PointerEvent::Kind::Up;
    input.Queue(down);
    input.Queue(up);
    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyHeld("Z"));
    EXPECT_FALSE(input.IsKeyHeld("X")) << "events after a deferred release wait with it";
    EXPECT_TRUE(input.AnyPressThisFrame());
    input.BeginFrame();
    EXPECT_FALSE(input.IsKeyHeld("Z"));
    EXPECT_TRUE(input.IsKeyHeld("X"));
    EXPECT_TRUE(input.AnyPressThisFrame()) << "X went down in this frame";
    input.BeginFrame();
    EXPECT_EQ(pointer, (std::vector<std::string>{"down", "up"}));
    input.BeginFrame();
    EXPECT_FALSE(input.AnyPressThisFrame());
    EXPECT_TRUE(input.pointersDown().empty());
}

// A key pressed again in the frame it was let go (a quick second press, a slow frame) is seen up
// for a frame and then down again, so a poller that moves on each new press moves twice.
TEST(InputSystem, AKeyPressedAgainInTheFrameItWasReleasedIsSeenUpThenDown) {
    InputSystem input;
    input.Queue(KeyEvent{"Down", true});
    input.BeginFrame();
    input.Queue(KeyEvent{"Down", false});
    input.Queue(KeyEvent{"Down", true});
    input.Queue(KeyEvent{"Down", false});
    std::vector<std::string> seen;
    for (int frame = 0; frame < 4; ++frame) {
        input.BeginFrame();
        seen.push_back(std::string(input.IsKeyHeld("Down") ? "held" : "up") +
                       (input.WasPressedThisFrame("Down") ? "+pressed" : ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"up", "held+pressed", "up", "up"}));
}

}  // namespace
