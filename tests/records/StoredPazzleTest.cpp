// The in-progress record in the preferences store: its text, the changes stored after it, damaged
// texts kept aside, and a store that refuses writes for a while.

#include "records/StoredPazzle.h"

#include <gtest/gtest.h>

#include <random>

#include "const/CO.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/BufferedPreferencesStore.h"
#include "engine/platform/Preferences.h"
#include "model/BoardState.h"
#include "model/Picmi.h"
#include "records/StateIO.h"
#include "support/EngineSupport.h"
#include "support/ModelSupport.h"

namespace {

using State = Board::State;
using testing_support::Map;
using testing_support::Rows;

class StoredPazzleTest : public ::testing::Test {
protected:
    StoredPazzleTest() {
        engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
    }
    ~StoredPazzleTest() override { engine::Log::SetSink({}); }

    // The whole record's text, and the record as the game would resume it (with the changes
    // stored after the whole record made).
    std::string stored() { return services.store().GetString(CO::KEY_PAZZLE_PREFS); }
    static PazzleData storedRecord() { return StateIO::LoadPazzleData().value(); }
    bool changesStored() { return services.store().HasKey(std::string(CO::KEY_PAZZLE_PREFS) + ".1"); }

    testing_support::InstalledServices services;
    std::vector<std::string> log;
};

// Row 2 and column 4 are empty.
const std::vector<std::string> kPicture = {
    "##.#.",
    "#..#.",
    ".....",
    "###..",
    "#.#..",
};

// The whole record is stored under "KEY_PAZZLE_PREFS" and each change after it under a key of its
// own, until a quiet game writes the whole record again, as this text.
TEST_F(StoredPazzleTest, ChangesHaveKeysOfTheirOwnUntilTheWholeRecordIsWrittenAgain) {
    BoardState state(3, 2, "A", 3, &StoredPazzle::Get());
    state.saveState();
    state.set(1, 0, State::Box);
    state.set(2, 1, State::Cross);
    EXPECT_TRUE(changesStored());
    EXPECT_FALSE(services.store().HasKey(std::string(CO::KEY_PAZZLE_PREFS) + ".2"));
    state.writeTime();
    EXPECT_FALSE(changesStored());
    EXPECT_EQ(stored(), R"({"version":")" + engine::AppVersion::Text() +
                            R"(","kamonName":"A","stageId":3,"undo_queue":[{"x":1,"y":0,"state":0},)"
                            R"({"x":2,"y":1,"state":0}],"saved_states":[0],"state":[0,1,0,0,0,2],"box_count":1,)"
                            R"("redo_queue":[],"redo_groups":[],"elapsed_seconds":0})");
}

TEST_F(StoredPazzleTest, ARecordThatDoesNotFitIsKeptAsideAndThePuzzleStartsFresh) {
    const std::string head = R"({"kamonName":"A","stageId":0,)";
    const std::string cells = R"("state":[1,0,0,0,0,2])";
    const std::string good = head + R"("undo_queue":[{"x":0,"y":0,"state":0},{"x":2,"y":1,"state":0}],)" +
                             R"("saved_states":[0,1],)" + cells + R"(,"box_count":1})";
    ASSERT_TRUE(engine::json::FromJson<PazzleData>(good));
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"kamonName\":\"A\",\"stageId\":0,"},
        {"wrong type", head + R"("undo_queue":"none",)" + cells + "}"},
        {"wrong type in a list", head + R"("state":[1,"0",0,0,0,2],"box_count":1})"},
        {"too few cells", head + R"("state":[1,0,0,0,0],"box_count":1})"},
        {"no cells", head + R"("box_count":0})"},
        {"too many cells", head + R"("state":[1,0,0,0,0,2,0],"box_count":1})"},
        {"cell state 3", head + R"("state":[1,0,0,3,0,2],"box_count":1})"},
        {"cell state -1", head + R"("state":[1,0,0,-1,0,2],"box_count":1})"},
        {"change outside", head + R"("undo_queue":[{"x":3,"y":0,"state":0}],)" + cells + R"(,"box_count":1})"},
        {"change above", head + R"("undo_queue":[{"x":0,"y":-1,"state":0}],)" + cells + R"(,"box_count":1})"},
        {"change state", head + R"("undo_queue":[{"x":0,"y":0,"state":7}],)" + cells + R"(,"box_count":1})"},
        {"markers equal", head + R"("undo_queue":[{"x":0,"y":0,"state":0}],"saved_states":[1,1],)" + cells +
                              R"(,"box_count":1})"},
        {"markers falling", head + R"("undo_queue":[{"x":0,"y":0,"state":0}],"saved_states":[1,0],)" + cells +
                                R"(,"box_count":1})"},
        {"marker above undo size", head + R"("saved_states":[1],)" + cells + R"(,"box_count":1})"},
        {"negative marker", head + R"("saved_states":[-1],)" + cells + R"(,"box_count":1})"},
        {"box count", head + cells + R"(,"box_count":2})"},
        {"redo outside", head + cells + R"(,"box_count":1,"redo_queue":[{"x":5,"y":0,"state":1}],"redo_groups":[1]})"},
        {"redo groups short", head + cells + R"(,"box_count":1,"redo_queue":[{"x":1,"y":0,"state":1}],"redo_groups":[]})"},
        {"redo group empty", head + cells + R"(,"box_count":1,"redo_groups":[0]})"},
        {"negative time", head + cells + R"(,"box_count":1,"elapsed_seconds":-4})"},
    };
    for (const auto& c : cases) {
        services.store().SetString(CO::KEY_PAZZLE_PREFS, c.text);
        services.store().DeleteKey(std::string(CO::KEY_PAZZLE_PREFS) + ".bad");
        BoardState state(3, 2, "A", 0, &StoredPazzle::Get());
        EXPECT_FALSE(state.isLoaded()) << c.what;
        EXPECT_EQ(Rows(state), (std::vector<std::string>{"...", "..."})) << c.what;
        EXPECT_EQ(services.store().GetString(std::string(CO::KEY_PAZZLE_PREFS) + ".bad"), c.text) << c.what;
        EXPECT_FALSE(services.store().HasKey(CO::KEY_PAZZLE_PREFS)) << c.what;
        state.set(1, 0, State::Box);
        EXPECT_EQ(storedRecord().state, testing_support::Cells({".#.", "..."})) << c.what;
    }
    EXPECT_EQ(log.size(), std::size(cases));

    services.store().SetString(CO::KEY_PAZZLE_PREFS, good);
    EXPECT_TRUE(BoardState(3, 2, "A", 0, &StoredPazzle::Get()).isLoaded());
}

// After every change the stored record resumes as the grid and its history stand, over random
// moves, undos, snapshots, restores and redos, and across a second grid; the whole record written
// when the game is quiet is exactly a from-scratch serialization of the record it holds.
TEST_F(StoredPazzleTest, TheStoredRecordAfterEveryChangeIsTheGridAndTheQuietTextIsWrittenAfresh) {
    std::mt19937 random(20261223);
    for (int grid = 0; grid < 2; ++grid) {
        BoardState state(20, 20, grid == 0 ? "k001" : "k002", grid, &StoredPazzle::Get());
        for (int step = 0; step < 600; ++step) {
            const int action = std::uniform_int_distribution<int>(0, 9)(random);
            if (action < 6) {
                std::uniform_int_distribution<int> cell(0, 19);
                state.set(cell(random), cell(random), static_cast<State>(std::uniform_int_distribution<int>(0, 2)(random)));
            } else if (action < 8) {
                state.undo();  // a single undo does not write by itself
                state.updatePazzleData();
            } else if (action == 8) {
                state.saveState();
            } else if (step % 3 == 0) {
                state.redo();
            } else {
                state.loadState();
            }
            const PazzleData record = storedRecord();
            ASSERT_EQ(record.undo_queue, state.undoQueue()) << "step " << step;
            ASSERT_EQ(record.redo_queue, state.redoQueue()) << "step " << step;
            ASSERT_EQ(record.box_count, state.boxCount()) << "step " << step;
            ASSERT_EQ(record.state.size(), 400u);
            for (int i = 0; i < 400; ++i) {
                ASSERT_EQ(record.state[static_cast<std::size_t>(i)], state.get(i % 20, i / 20)) << "step " << step;
            }
            if (step % 50 == 49) {
                state.writeTime();
                ASSERT_FALSE(changesStored());
                ASSERT_EQ(stored(), engine::json::ToJson(storedRecord())) << "step " << step;
                ASSERT_EQ(storedRecord().saved_states, state.savedStates()) << "step " << step;
            }
        }
    }
}

// A record without the redo history and the time (an older version's) resumes with nothing to redo.
TEST_F(StoredPazzleTest, AnOlderRecordResumesWithNothingToRedo) {
    services.store().SetString(CO::KEY_PAZZLE_PREFS,
                               R"({"kamonName":"A","stageId":0,"undo_queue":[],"saved_states":[],"state":[1,0,0,0,0,2],"box_count":1})");
    BoardState older(3, 2, "A", 0, &StoredPazzle::Get());
    EXPECT_TRUE(older.isLoaded());
    EXPECT_FALSE(older.canRedo());
    EXPECT_EQ(older.storedElapsedSeconds(), 0);
}

// A change stored after the whole record that cannot be read ends the changes made: the grid
// resumes as the change before left it, one line says so, and the next whole write drops them all.
TEST_F(StoredPazzleTest, AChangeThatCannotBeReadEndsTheChangesMade) {
    {
        BoardState state(3, 2, "A", 0, &StoredPazzle::Get());
        state.set(0, 0, State::Box);
        state.set(1, 0, State::Box);
        state.set(2, 0, State::Cross);
    }
    ASSERT_EQ(services.store().GetString(std::string(CO::KEY_PAZZLE_PREFS) + ".3"), "");
    services.store().SetString(std::string(CO::KEY_PAZZLE_PREFS) + ".2", R"({"undo_keep":"two")");
    BoardState resumed(3, 2, "A", 0, &StoredPazzle::Get());
    ASSERT_TRUE(resumed.isLoaded());
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"##.", "..."}));
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(resumed.storedChanges(), 2);
    resumed.writeTime();
    EXPECT_FALSE(changesStored());
    EXPECT_FALSE(services.store().HasKey(std::string(CO::KEY_PAZZLE_PREFS) + ".2"));
    EXPECT_EQ(storedRecord().undo_queue.size(), 2u);
}

// A full disk in the middle of a move: the move is made whole (the cell, its lines, the automatic
// crosses), the record waits in memory and reaches the store once it takes writes again.
TEST(PicmiStoreFailure, AMoveWhoseWriteFailsIsMadeWholeAndStoredLater) {
    auto flaky = std::make_shared<testing_support::FlakyStore>();
    auto buffered = std::make_shared<engine::BufferedPreferencesStore>(flaky);
    engine::Preferences::Install(buffered);
    std::vector<std::string> log;
    engine::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    // What the file holds, as the game would resume it.
    const auto durable = [&] {
        engine::Preferences::Install(std::shared_ptr<engine::PreferencesStore>(std::shared_ptr<void>(), &flaky->kept));
        const auto record = StateIO::LoadPazzleData();
        engine::Preferences::Install(buffered);
        return record;
    };
    {
        Picmi game(Map(kPicture), "A", 0, true, &StoredPazzle::Get());
        game.saveState();
        game.setState(0, 0, State::Box);
        flaky->failing = true;
        game.saveState();
        game.setState(1, 0, State::Box);
        game.saveState();
        game.setState(3, 0, State::Box);
        EXPECT_EQ(Rows(game.boardState())[0], "##x#x") << "the move and its automatic crosses";
        EXPECT_TRUE(game.getRowStreak(0)->at(1).solved);
        EXPECT_EQ(durable()->box_count, 1) << "the stored record is the last one written";
        flaky->failing = false;
        EXPECT_TRUE(buffered->Flush());
    }
    EXPECT_EQ(durable()->box_count, 3);
    EXPECT_EQ(log.size(), 1u);
    engine::Log::SetSink({});
    engine::Preferences::Install(nullptr);
}

}  // namespace
