// The puzzle screen's layout: at every shape from 4:3 to 21:9 the keys, the buttons, the label and
// the square of hints and grid stay on the screen and apart, with four hint numbers to a row.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "puzzle/PuzzleFixture.h"

namespace {

// Every row holds four runs of one cell, so the row hints are four numbers wide.
std::vector<std::string> FourRunsARow() {
    return std::vector<std::string>(20, "#.#.#.#.............");
}

// The bounding box of an object on the screen, in pixels.
engine::RectF ScreenBox(const engine::GameObject& object) {
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    const engine::Affine2 toScreen = canvas->toScreen() * object.rect().CanvasMatrix();
    const engine::RectF local = object.rect().rect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vec2 corner : {local.min(), engine::Vec2{local.xMax(), local.y},
                                      engine::Vec2{local.x, local.yMax()}, engine::Vec2{local.xMax(), local.yMax()}}) {
        const engine::Vec2 p = toScreen.Apply(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class ScreenLayout : public ::testing::Test, public PuzzleFixture {
public:
    ScreenLayout() : PuzzleFixture({FourRunsARow()}) { Open(0); }
};

TEST_F(ScreenLayout, KeysHintsGridAndButtonsStayApartAtEveryShape) {
    const char* names[] = {"CrossKey", "EnterKey",        "BackButton", "RetireButton",
                           "StageLabel", "RecordHintsArea", "TilesArea",  "ShareButton"};
    const engine::Vec2 screens[] = {{1440, 1080}, {1920, 1080}, {1280, 720}, {2400, 1080}, {2520, 1080}};
    for (const engine::Vec2 screen : screens) {
        for (engine::Canvas* canvas : engine::Canvas::AllInDrawingOrder()) {
            canvas->Fit(screen);
        }
        std::vector<engine::RectF> boxes;
        for (const char* name : names) {
            const engine::GameObject* object = engine::Engine::Current().Find(name);
            ASSERT_NE(object, nullptr) << name;
            boxes.push_back(ScreenBox(*object));
            const engine::RectF& box = boxes.back();
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.xMax() <= screen.x && box.yMax() <= screen.y)
                << name << " leaves the " << screen.x << "x" << screen.y << " screen";
        }
        // The row hints and the grid meet by design; everything else keeps apart.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (std::string(names[i]) == "RecordHintsArea" && std::string(names[j]) == "TilesArea") {
                    continue;
                }
                EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                    << names[i] << " and " << names[j] << " overlap at " << screen.x << "x" << screen.y;
            }
        }
    }
}

// Every control of a screen takes touches over 48 CSS pixels each way on the phones' pages
// (2400x1080 and 1920x1080 at 3 device pixels to one, 1600x720 at 2).
void ExpectTouchTargetsOnPhones(const std::string& screen) {
    const struct {
        engine::Vec2 screen;
        float pixelsPerCss;
    } phones[] = {{{2400, 1080}, 3}, {{1920, 1080}, 3}, {{1600, 720}, 2}};
    std::vector<engine::Button*> buttons;
    for (const auto& root : engine::Engine::Current().activeScene()->roots()) {
        root->GetComponentsInChildren(buttons, true);
    }
    ASSERT_GE(buttons.size(), 3u) << screen;
    for (const auto& phone : phones) {
        for (engine::Canvas* canvas : engine::Canvas::AllInDrawingOrder()) {
            canvas->Fit(phone.screen);
        }
        for (const engine::Button* button : buttons) {
            const engine::GameObject& control = button->gameObject();
            const engine::GameObject* area = control.FindChild("TouchArea");
            const engine::RectF box = ScreenBox(area != nullptr ? *area : control);
            const float least = 48 * phone.pixelsPerCss;
            EXPECT_TRUE(box.width >= least - 0.5f && box.height >= least - 0.5f)
                << screen << ": " << control.name() << " takes touches over " << box.width / phone.pixelsPerCss << "x"
                << box.height / phone.pixelsPerCss << " CSS pixels at " << phone.screen.x << "x" << phone.screen.y;
        }
    }
}

TEST_F(ScreenLayout, EveryControlTakesTouchesOverFortyEightCssPixels) {
    ExpectTouchTargetsOnPhones("the puzzle, with the teaching's keys");
    BootInto("TitleScene", "", 0);
    ExpectTouchTargetsOnPhones("the title and the collection");
    BootInto("StageScene", "t001", 0);
    ExpectTouchTargetsOnPhones("the crest's stages");
}

}  // namespace
