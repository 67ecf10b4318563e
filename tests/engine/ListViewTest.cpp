// The recycling list: only rows in view have views, views are reused, and the scroll position
// is kept as a fraction.

#include <gtest/gtest.h>

#include "engine/ui/ListView.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// Drives the recycling list with rows of one fixed height and checks which views it shows, hides
// and reuses, and where scrolling ends. Rows answers the list's questions and asks the list itself
// for each view, which lets a recycled one come back. The test class connects Rows and two
// callbacks that write into one log, so the tests can compare the order of events. Each test calls
// ReloadData before it scrolls, and again after changing the row count.
class Rows final : public ListDataSource {
public:
    int count = 20;
    Template row{"Row", [](GameObject&) {}};
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return 164; }
    ListCell& GetCellView(ListView& list, int, int) override { return list.GetCellView(row); }
};

class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() {
        list.SetDataSource(&rows);
        list.cellViewVisibilityChanged = [this](ListCell& cell) {
            // The cell's active state is already the new one when this runs, and its data index
            // still names the row that is leaving.
            log.push_back((cell.active() ? "show " : "hide ") + std::to_string(cell.dataIndex()));
        };
        list.cellViewWillRecycle = [this](ListCell& cell) { log.push_back("recycle " + std::to_string(cell.dataIndex())); };
    }
    // Declared before the fixture so that it is destroyed after it, as the callbacks write here.
    std::vector<std::string> log;
    testing_support::EngineFixture fixture;
    Rows rows;
    // The viewport's image catches the drags; the mask does not draw it.
    ListView& list = ui::MakeImage(fixture.canvas(), "list", {0, 0}, {900, 500}, Color::White())
                         .gameObject()
                         .AddComponent<ListView>();
};

TEST_F(ListViewTest, OnlyTheRowsInViewGetViews) {
    list.ReloadData(0);
    EXPECT_EQ(log, (std::vector<std::string>{"show 0", "show 1", "show 2", "show 3"}));  // 4 x 164 covers 500
    EXPECT_FLOAT_EQ(list.contentHeight(), 20 * 164);
    EXPECT_EQ(list.visibleCount(), 4);
}

TEST_F(ListViewTest, ScrollingReusesTheViewsThatLeave) {
    list.ReloadData(0);
    log.clear();
    // The view spans 338 to 838: row 2 ends at 492, still inside, and row 5 starts at 820, just
    // inside.
    list.SetScrollPosition(164 * 2 + 10);  // rows 2 to 5 in view
    // Leaving rows are recycled before new ones are shown; in the other order rows 4 and 5 would
    // find no free view.
    EXPECT_EQ(log, (std::vector<std::string>{"hide 0", "recycle 0", "hide 1", "recycle 1", "show 4", "show 5"}));
    EXPECT_EQ(list.content().childCount(), 4) << "rows 4 and 5 took the views rows 0 and 1 left";
}

TEST_F(ListViewTest, ThePositionIsAFractionOfTheScrollableDistance) {
    list.ReloadData(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 20 * 164 - 500);
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 1);
    list.SetNormalizedScrollPosition(0.5f);
    EXPECT_FLOAT_EQ(list.scrollPosition(), (20 * 164 - 500) / 2.0f);
    rows.count = 2;  // shorter than the view: nothing to scroll
    // Two rows take 328 of the 500, so there is no distance to take a fraction of and the position
    // reads 0 whatever was asked.
    list.ReloadData(0.7f);
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 0);
    rows.count = 0;
    list.ReloadData(0);
    EXPECT_EQ(list.visibleCount(), 0);
}

TEST_F(ListViewTest, DraggingScrollsAndAFlingSlowsDown) {
    list.ReloadData(0);
    const Vec2 start{960, 540};
    fixture.Pointer(PointerEvent::Kind::Down, start);
    fixture.Step();
    for (int i = 1; i <= 5; ++i) {
        // Screen y falls as the finger moves up; five moves of 30 make 150.
        fixture.Pointer(PointerEvent::Kind::Move, {960, 540 - 30.0f * static_cast<float>(i)});
        fixture.Step();
    }
    const float afterDrag = list.scrollPosition();
    EXPECT_GT(afterDrag, 100) << "content follows a finger moving up";
    // Released where the last move ended, so any further scrolling comes from the fling and not
    // from the drag.
    fixture.Pointer(PointerEvent::Kind::Up, {960, 390});
    fixture.Step();
    const float flung = list.scrollPosition();
    EXPECT_GT(flung, afterDrag);
    fixture.Step(300);
    const float rest = list.scrollPosition();
    fixture.Step(10);
    EXPECT_FLOAT_EQ(list.scrollPosition(), rest) << "the fling comes to rest";
}

}  // namespace
