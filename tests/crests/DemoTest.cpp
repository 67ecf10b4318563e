// The title's demo: the completed crests alone, each once a cycle, shuffled anew on every
// computation; the index that runs round the list; nothing to show without a complete crest.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "crests/CreateDemoKamonNames.h"
#include "crests/SetDemoKamonName.h"
#include "support/EngineSupport.h"
#include "support/FrameSupport.h"

namespace {

using engine::fsm::State;
using engine::fsm::StateMachine;

using testing_support::ProgressOf;

// Runs the two steps behind the title's demo: drawing a shuffled list of completed crests from the
// progress, then walking an index round such a list. This helper does the first step with a fresh
// CreateDemoKamonNames on each call, so no order carries over between draws. The second step runs
// inside a small state machine, where the state reached tells whether there was a crest to show.
std::vector<std::string> Shuffle(const std::shared_ptr<ProgressData>& progress) {
    CreateDemoKamonNames create;
    create._ProgressData.SetConstant(progress);
    create.Calculate();
    return create._DemoKamonName.GetValue()->demoKamonName;
}

TEST(DemoNames, OnlyCompleteCrestsEachOnceInAnOrderDrawnAnew) {
    using S = KamonState;
    // The crests at indices 1 and 3 are not complete, so k1 and k3 must be missing from the
    // result.
    const auto progress = ProgressOf({S::Complete, S::Release, S::Complete, S::Sealed, S::Complete, S::Complete,
                                    S::Complete, S::Complete});
    const auto first = Shuffle(progress);
    // Sorting a copy makes the check independent of the drawn order, while a missing or repeated
    // name would still fail it.
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"k0", "k2", "k4", "k5", "k6", "k7"}));
    // The set keeps distinct orders only; a size above 1 means at least one of the twenty further
    // draws differed from the first.
    std::set<std::vector<std::string>> orders{first};
    for (int trial = 0; trial < 20; ++trial) {
        orders.insert(Shuffle(progress));
    }
    EXPECT_GT(orders.size(), 1u) << "720 orders: twenty-one draws do not all agree";
    EXPECT_TRUE(Shuffle(ProgressOf({S::Release, S::Sealed})).empty());
}

TEST(DemoNames, TheGuidIsVersionFour) {
    const auto guid = CreateDemoKamonNames::NewGuid();
    // The high four bits of byte 6 hold the version, so it lies in 0x40 to 0x4F; the top two bits
    // of byte 8 are the variant, binary 10, so it lies in 0x80 to 0xBF.
    EXPECT_EQ(guid[6] >> 4, 4);
    EXPECT_EQ(guid[8] >> 6, 2);
}

class DemoCycle : public ::testing::Test, public testing_support::EngineFixture {};

TEST_F(DemoCycle, TheIndexRunsRoundTheListAndAnEmptyListHasNothingToShow) {
    struct Case {
        std::vector<std::string> names;
        int index;
        bool loops;
        std::string name;
        int next;
    };
    // The next index is the current one plus 1, wrapped at the list's length: 2 of three names
    // gives 0, and a single name gives 0 again. The empty list yields an empty name and index 0.
    const Case cases[] = {
        {{"a"}, 0, true, "a", 0},
        {{"a", "b", "c"}, 0, true, "a", 1},
        {{"a", "b", "c"}, 2, true, "c", 0},
        {{}, 0, false, "", 0},
    };
    for (const Case& c : cases) {
        StateMachine& flow = scene().CreateObject("Demo").AddComponent<StateMachine>();
        State& set = flow.AddState("Set");
        State& loop = flow.AddState("Loop");
        State& none = flow.AddState("None");
        auto& demo = set.Add<SetDemoKamonName>();
        auto names = std::make_shared<DemoKamonNames>();
        names->demoKamonName = c.names;
        demo._DemoKamonNames.SetConstant(names);
        demo._GetIndex.SetConstant(c.index);
        demo._LoopState.Connect(loop);
        demo._NoLoopState.Connect(none);
        // The start state is set only after the inputs and both exits are wired, since the
        // following step runs the action.
        flow.SetStartState(set);
        Step();
        EXPECT_EQ(flow.currentState(), c.loops ? &loop : &none);
        EXPECT_EQ(demo._TargetKamonName.GetValue(), c.name);
        EXPECT_EQ(demo._OutIndex.GetValue(), c.next);
    }
}

}  // namespace
