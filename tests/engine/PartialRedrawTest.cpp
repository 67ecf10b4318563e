// A frame drawn in part: only the rectangles of what changed are drawn again, each starting from
// the last opaque fill under it or from a backdrop of the draws that stay; a draw a scissor would
// sample afresh grows its area; a device that keeps no frame is drawn whole. The game's own frames are compared pixel for pixel with whole
// redraws in tests/scenes/PartialRedrawGameTest.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PartialRedrawDevice.h"

namespace {

using namespace engine;

// A device that keeps its frames and writes down what it is asked to do.
class LoggingDevice final : public RenderDevice {
public:
    bool keeps = true;
    bool stretchedCutsExactly = true;
    std::vector<std::string> log;
    Vec2 size() const override { return {200, 100}; }
    void BeginFrame(Color) override { log.push_back("whole"); }
    void BeginKeptFrame() override { log.push_back("kept"); }
    void EndFrame() override { log.push_back("present"); }
    void DrawImage(const PixelImage&, bool, bool, const Vertex q[4]) override { log.push_back("image " + At(q)); }
    void DrawColor(const Vertex q[4]) override { log.push_back("color " + At(q)); }
    std::shared_ptr<TextImage> RenderText(const TextStyle&, std::string_view) override { return nullptr; }
    void DrawText(const TextImage&, const Vertex q[4]) override { log.push_back("text " + At(q)); }
    void PushClip(PixelRect) override {}
    void PopClip() override {}
    void SaveScreenshot(const std::filesystem::path&) override {}
    bool keepsLastFrame() const override { return keeps; }
    void SetScissor(const PixelRect* area) override {
        if (area != nullptr) log.push_back("area " + Rect(*area));
    }
    void ClearArea(PixelRect, Color) override { log.push_back("clear"); }
    bool CutsExactly(int, int, const Vertex[4], const PixelImage*) const override { return stretchedCutsExactly; }
    bool BeginBackdrop(Color) override {
        log.push_back("backdrop");
        return true;
    }
    void EndBackdrop() override { log.push_back("backdrop done"); }
    void CopyBackdrop(PixelRect area) override { log.push_back("copy " + Rect(area)); }
    void DropBackdrop() override { log.push_back("drop"); }

    static std::string Rect(const PixelRect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height);
    }
    static std::string At(const Vertex q[4]) {
        return std::to_string(static_cast<int>(q[0].position.x)) + "," + std::to_string(static_cast<int>(q[0].position.y));
    }
};

struct Quad {
    Vertex v[4];
    Quad(float x, float y, float w, float h, Color color = Color::White()) {
        v[0] = {{x, y}, color, {0, 0}};
        v[1] = {{x + w, y}, color, {1, 0}};
        v[2] = {{x + w, y + h}, color, {1, 1}};
        v[3] = {{x, y + h}, color, {0, 1}};
    }
};

class PartialRedraw : public ::testing::Test {
protected:
    // One frame: a grey backdrop over the screen, then the boxes.
    std::vector<std::string> Frame(const std::vector<Quad>& boxes, bool backdrop = true) {
        device.log.clear();
        partial.BeginFrame(Color::Black());
        if (backdrop) {
            partial.DrawColor(Quad(0, 0, 200, 100, Color::Bytes(128, 128, 128)).v);
        }
        for (const Quad& box : boxes) {
            partial.DrawImage(image, false, false, box.v);
        }
        partial.EndFrame();
        return device.log;
    }
    LoggingDevice device;
    PartialRedrawDevice partial{device};
    PixelImage image{4, 4};
};

using Log = std::vector<std::string>;

TEST_F(PartialRedraw, OnlyWhatChangedIsDrawnAgainFromTheFillUnderIt) {
    EXPECT_EQ(Frame({Quad(10, 10, 20, 20), Quad(100, 10, 20, 20)}),
              (Log{"whole", "color 0,0", "image 10,10", "image 100,10", "present"}));
    EXPECT_EQ(Frame({Quad(10, 10, 20, 20), Quad(100, 10, 20, 20)}), Log{}) << "nothing changed: nothing drawn";
    // The second box moves by 5: its old and new places (a pixel of margin each side) are one area,
    // drawn from the backdrop that covers it, without the first box.
    EXPECT_EQ(Frame({Quad(10, 10, 20, 20), Quad(105, 10, 20, 20)}),
              (Log{"kept", "area 99,9 27x22", "color 0,0", "image 105,10", "present"}));
}

TEST_F(PartialRedraw, AnAreaWithNoOpaqueFillUnderItIsClearedFirst) {
    Frame({Quad(10, 10, 20, 20)}, false);
    EXPECT_EQ(Frame({Quad(12, 10, 20, 20)}, false), (Log{"kept", "area 9,9 24x22", "clear", "image 12,10", "present"}));
}

TEST_F(PartialRedraw, TwoOverlappingDrawsThatSwapOrderAreDrawnAgain) {
    Frame({Quad(10, 10, 20, 20), Quad(20, 10, 20, 20)});
    const Log log = Frame({Quad(20, 10, 20, 20), Quad(10, 10, 20, 20)});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "kept");
    EXPECT_EQ(std::count(log.begin(), log.end(), "image 10,10"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "image 20,10"), 1);
}

TEST_F(PartialRedraw, ADrawAScissorWouldSampleAfreshIsDrawnWhole) {
    device.stretchedCutsExactly = false;
    Frame({Quad(10, 10, 60, 60), Quad(40, 40, 4, 4)});
    // The small box moves inside the large stretched one: the area grows to all of the large one.
    EXPECT_EQ(Frame({Quad(10, 10, 60, 60), Quad(42, 40, 4, 4)}),
              (Log{"kept", "area 9,9 62x62", "color 0,0", "image 10,10", "image 42,40", "present"}));
}

TEST_F(PartialRedraw, InvisibleDrawsAreLeftOutAndChangesOverMostOfTheScreenDrawItWhole) {
    Frame({Quad(10, 10, 20, 20)});
    EXPECT_EQ(Frame({Quad(10, 10, 20, 20), Quad(50, 10, 20, 20, Color::Clear())}), Log{});
    EXPECT_EQ(Frame({Quad(0, 0, 190, 100)}).front(), "whole");
}

TEST_F(PartialRedraw, ADeviceThatKeepsNoFrameOrAForgottenFrameIsDrawnWhole) {
    Frame({Quad(10, 10, 20, 20)});
    partial.ForgetLastFrame();
    EXPECT_EQ(Frame({Quad(10, 10, 20, 20)}).front(), "whole");
    device.keeps = false;
    EXPECT_EQ(Frame({Quad(10, 10, 20, 20)}).front(), "whole");
    EXPECT_EQ(Frame({Quad(10, 10, 20, 20)}).front(), "whole");
}

// Ten small boxes stay while a large one moves: from the third frame the ten are drawn once on the
// backdrop, and each frame after copies it under the moving box instead of drawing them; a few
// frames with nothing changed keep it for the next move, more free it.
TEST_F(PartialRedraw, DrawsThatStayUnderALargeChangeAreDrawnOnceOnTheBackdrop) {
    std::vector<Quad> boxes;
    for (int i = 0; i < 10; ++i) boxes.emplace_back(static_cast<float>(i * 20), 0, 4, 4);
    const auto frame = [&](float x) {
        std::vector<Quad> all = boxes;
        all.emplace_back(x, 30, 120, 60);
        return Frame(all, false);
    };
    frame(0);
    const Log second = frame(10);
    EXPECT_EQ(std::count(second.begin(), second.end(), "backdrop"), 0) << "the draws that stay must stay twice";
    const Log third = frame(20);
    ASSERT_GE(third.size(), 13u);
    EXPECT_EQ(third[0], "backdrop");
    EXPECT_EQ(third[11], "backdrop done");
    EXPECT_EQ(std::vector<std::string>(third.begin() + 12, third.end()),
              (Log{"kept", "area 9,29 132x62", "copy 9,29 132x62", "image 20,30", "present"}));
    EXPECT_EQ(frame(30), (Log{"kept", "area 19,29 132x62", "copy 19,29 132x62", "image 30,30", "present"}));
    EXPECT_EQ(frame(30), Log{});
    EXPECT_EQ(frame(40), (Log{"kept", "area 29,29 132x62", "copy 29,29 132x62", "image 40,30", "present"}))
        << "a frame without change keeps the backdrop";
    Log quiet;
    for (int i = 0; i < 9; ++i) {
        const Log still = frame(40);
        quiet.insert(quiet.end(), still.begin(), still.end());
    }
    EXPECT_EQ(quiet, Log{"drop"});
}

}  // namespace
