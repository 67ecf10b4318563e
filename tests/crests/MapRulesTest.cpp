// What the crest map decides from the records: the plate's progress line (the crest's number, not its
// key), whether a pending clear is
// already recorded, whether a crest's celebration is still to be seen, and whether it can be shared.

#include "crests/MapRules.h"

#include <gtest/gtest.h>

namespace {

using K = StageKind;
using S = StageState;

// Feeds small hand-built records to the map's rules and checks the answers: the plate's progress
// line, whether a pending clear is already stored, whether a celebration is still owed, and
// whether a crest may be shared. This helper builds a progress holding the single crest k001, so a
// query for another key exercises the case of a crest that is not found.
ProgressData Progress(KamonState state, std::vector<S> stages) {
    ProgressData progress;
    progress.kamonDatas.push_back({"k001", state, std::move(stages)});
    return progress;
}

TEST(MapRules, TheProgressLineCountsTheStagesToPlayThatAreSolved) {
    // Only the Target stages 0 and 4 and the TargetHanten stage 2 count towards the total of 3;
    // Open and Horizontal do not.
    const KamonMaster crest{"k001", "丸に一つ引き両", {K::Target, K::Open, K::TargetHanten, K::Horizontal, K::Target}};
    struct Case {
        std::vector<S> stages;
        std::string line;
    };
    // In the first row the one solved stage is Open, so the count stays 0. The last row stores two
    // states for five kinds: only stages that have a state are counted, leaving stage 0 alone, 1 /
    // 1.
    const Case cases[] = {
        {{S::Incomplete, S::Complete, S::Incomplete, S::Incomplete, S::Incomplete}, "No. 12    0 / 3"},
        {{S::Complete, S::Complete, S::Complete, S::Incomplete, S::Incomplete}, "No. 12    2 / 3"},
        {{S::Complete, S::Complete}, "No. 12    1 / 1"},
    };
    for (const auto& c : cases) {
        const KamonData data{"丸に一つ引き両", KamonState::Release, c.stages};
        EXPECT_EQ(MapRules::ProgressLine(12, &crest, &data), c.line);
    }
    EXPECT_EQ(MapRules::ProgressLine(1, nullptr, nullptr), "");
}

TEST(MapRules, APendingClearIsRecordedOnceAndAnUnseenCelebrationOnlyForACompleteCrest) {
    struct Case {
        KamonState state;
        std::vector<S> stages;
        bool isStageClear;
        int clearStageId;
        bool isKamonClear;
        bool recorded;
        bool unseen;
    };
    // Stage 0 is unsolved and stage 1 solved, so the same pending flag gives different answers for
    // ids 0 and 1, while id 7 lies past the end and counts as not recorded.
    const std::vector<S> one{S::Incomplete, S::Complete};
    // A celebration is unseen only when the crest is complete, its crest flag is set and no stage
    // clear is pending; the sixth row has both flags set and so expects false.
    const Case cases[] = {
        {KamonState::Release, one, true, 1, false, true, false},
        {KamonState::Release, one, true, 0, false, false, false},
        {KamonState::Release, one, false, 1, false, false, false},
        {KamonState::Release, one, true, 7, false, false, false},
        {KamonState::Complete, {S::Complete, S::Complete}, false, 0, true, false, true},
        {KamonState::Complete, {S::Complete, S::Complete}, true, 1, true, true, false},
        {KamonState::Release, one, false, 0, true, false, false},
    };
    for (const auto& c : cases) {
        const ProgressData progress = Progress(c.state, c.stages);
        EXPECT_EQ(MapRules::ClearAlreadyRecorded(progress, "k001", c.isStageClear, c.clearStageId), c.recorded);
        EXPECT_EQ(MapRules::CelebrationUnseen(progress, "k001", c.isStageClear, c.isKamonClear), c.unseen);
        // A crest absent from the progress has nothing recorded, whatever the flags say.
        EXPECT_FALSE(MapRules::ClearAlreadyRecorded(progress, "k002", c.isStageClear, c.clearStageId));
    }
}

TEST(MapRules, OnlyACompleteCrestCanBeShared) {
    for (const auto& [state, shareable] : {std::pair{KamonState::Sealed, false}, std::pair{KamonState::Release, false},
                                           std::pair{KamonState::Complete, true}}) {
        // The stage list is empty here, so the crest's own state alone decides.
        EXPECT_EQ(MapRules::Shareable(Progress(state, {}), "k001"), shareable);
    }
    EXPECT_FALSE(MapRules::Shareable(ProgressData{}, "k001"));
}

}  // namespace
