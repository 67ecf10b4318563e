// The on-screen keys: sectors and dead zones, one finger per key, and what a press makes of a cell.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "puzzle/CrossKeyScript.h"
#include "puzzle/CursorController.h"
#include "puzzle/CursorParameters.h"
#include "puzzle/EnterKeyScript.h"
#include "puzzle/PuzzleFixture.h"

namespace {

using Key = CursorController::CROSS_KEY_STATUS;
using Half = CursorController::ENTER_KEY_STATUS;
using State = Board::State;

// Direction takes an offset from the key's centre with y pointing up. Each sector reaches 30
// degrees to either side of its axis, which leaves gaps of 30 degrees round the diagonals where no
// direction is given.
TEST(CrossKey, EachDirectionOwnsASixtyDegreeSectorOutsideTheDeadZone) {
    struct Case {
        float x, y;
        Key expected;
    };
    // The borders are tested from both sides. Along an axis, 0.61 is already outside the dead
    // zone. For the sectors, (1, 0.5) at 26.6 degrees is still right while (1, 0.6) at 31 is in
    // the gap, and (0.7, 1) at 55 degrees falls short of up, which begins at 60.
    const Case cases[] = {
        {0, 0, Key::NONE},        {0.59f, 0.59f, Key::NONE}, {0.5f, -0.55f, Key::NONE},  // the dead zone
        {0, 1, Key::UP},          {1, 0, Key::RIGHT},         {0, -1, Key::DOWN},        {-1, 0, Key::LEFT},
        {0.61f, 0, Key::RIGHT},   {0, 0.61f, Key::UP},        {0.3f, 0.9f, Key::UP},       // 71.6 degrees
        {1, 1, Key::NONE},        {-1, 1, Key::NONE},         {-1, -1, Key::NONE},       {1, -1, Key::NONE},
        {1, 0.5f, Key::RIGHT},    {1, 0.6f, Key::NONE},       {0.5f, 1, Key::UP},          // 26.6, 31, 63.4 degrees
        {0.7f, 1, Key::NONE},     {-1, -0.5f, Key::LEFT},     {-0.4f, -1, Key::DOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrossKeyScript::Direction(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST(EnterKey, TheHalvesLieAboveAndBelowADeadBand) {
    // The band's edge lies between 0.29 and 0.31 on either side of the middle. The offsets of 2
    // and -2 show that a half has no outer limit.
    const std::pair<float, Half> cases[] = {
        {0, Half::NONE}, {0.29f, Half::NONE}, {-0.29f, Half::NONE}, {0.31f, Half::SPACE},
        {-0.31f, Half::SHIFT}, {2, Half::SPACE}, {-2, Half::SHIFT},
    };
    for (const auto& [dy, expected] : cases) {
        EXPECT_EQ(EnterKeyScript::Half(dy), expected) << dy;
    }
}

// The table holds all nine pairs of state and input. A half puts its mark only on an empty cell
// and clears either mark, so turning a box into a cross takes two presses. NONE gives Nothing even
// for a marked cell, so a caller that wants to leave the cell alone must not write that result
// back.
TEST(CursorController, EachHalfTogglesItsMarkAndClearsAnyMark) {
    struct Case {
        State now;
        Half input;
        State expected;
    };
    const Case cases[] = {
        {State::Nothing, Half::SPACE, State::Box},    {State::Box, Half::SPACE, State::Nothing},
        {State::Cross, Half::SPACE, State::Nothing},  {State::Nothing, Half::SHIFT, State::Cross},
        {State::Box, Half::SHIFT, State::Nothing},    {State::Cross, Half::SHIFT, State::Nothing},
        {State::Nothing, Half::NONE, State::Nothing}, {State::Box, Half::NONE, State::Nothing},
        {State::Cross, Half::NONE, State::Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CursorController::GetPostTileStatus(c.now, c.input), c.expected);
    }
}

class KeyFingers : public ::testing::Test, public PuzzleFixture {
public:
    // The stage has a single filled cell at (0, 0). It is not opened here, so each test must call
    // Open before it looks up a key.
    KeyFingers() : PuzzleFixture({{"#"}}) {}
    engine::Vec2 At(const char* key, engine::Vec2 offset) const { return KeyPoint(key, offset); }
    // Reads the direction the key keeps in its own parameters, so these tests see the key's answer
    // without depending on how the cursor moves.
    CursorController::CROSS_KEY_STATUS Cross() {
        return engine::Engine::Current()
            .Find("CrossKey")
            ->GetComponent<engine::fsm::ParameterContainer>()
            ->Get(CursorParam::CrossKeyState);
    }
};

TEST_F(KeyFingers, TheFirstFingerDrivesTheKeyAndSlidesBetweenSectors) {
    Open(0);
    using Kind = engine::PointerEvent::Kind;
    // Offsets are in world units of 100 canvas units, so this finger lands 150 above the key's
    // centre.
    Pointer(Kind::Down, At("CrossKey", {0, 1.5f}), 0);
    Step();
    EXPECT_EQ(Cross(), CursorController::CROSS_KEY_STATUS::UP);
    Pointer(Kind::Move, At("CrossKey", {0.9f, 1.2f}), 0);  // still up
    // Both moves are handled in the one frame that follows, and the last one decides: (1.5, 0.1)
    // is about 4 degrees off the right axis.
    Pointer(Kind::Move, At("CrossKey", {1.5f, 0.1f}), 0);
    Step();
    EXPECT_EQ(Cross(), CursorController::CROSS_KEY_STATUS::RIGHT);
    // This finger lands in the left sector, so the key would turn to LEFT if it listened to any
    // finger but its first.
    Pointer(Kind::Down, At("CrossKey", {-1.5f, 0}), 1);  // a second finger on the same key
    Step();
    EXPECT_EQ(Cross(), CursorController::CROSS_KEY_STATUS::RIGHT);
    // Lifting the second finger must not release the key, which the first still holds.
    Pointer(Kind::Up, At("CrossKey", {-1.5f, 0}), 1);
    Step();
    EXPECT_EQ(Cross(), CursorController::CROSS_KEY_STATUS::RIGHT);
    Pointer(Kind::Move, At("CrossKey", {5, 0}), 0);  // off the key, still held by its finger
    Step();
    EXPECT_EQ(Cross(), CursorController::CROSS_KEY_STATUS::RIGHT);
    // The release arrives far from the key and must still reach it, or the direction would stay
    // held with no finger down.
    Pointer(Kind::Up, At("CrossKey", {5, 0}), 0);
    Step();
    EXPECT_EQ(Cross(), CursorController::CROSS_KEY_STATUS::NONE);
}

TEST_F(KeyFingers, TheActionKeysHalvesFollowTheFingerAndIgnoreItsSideways) {
    Open(0);
    using Kind = engine::PointerEvent::Kind;
    auto half = [] {
        return engine::Engine::Current().Find("EnterKey")->GetComponent<engine::fsm::ParameterContainer>()->Get(CursorParam::EnterKeyState);
    };
    // The key takes finger 3 as its first, so holding it does not depend on the id being 0. The
    // height of 0.2 lies inside the dead band.
    Pointer(Kind::Down, At("EnterKey", {1.2f, 0.2f}), 3);
    Step();
    EXPECT_EQ(half(), Half::NONE) << "inside the band across the middle";
    // The finger crosses from the right side to the left, yet only its height of -1.0 counts,
    // which is the lower half.
    Pointer(Kind::Move, At("EnterKey", {-1.2f, -1.0f}), 3);
    Step();
    EXPECT_EQ(half(), Half::SHIFT);
    // A cancelled touch sends no Up, so Cancel itself has to let the key go.
    Pointer(Kind::Cancel, At("EnterKey", {-1.2f, -1.0f}), 3);
    Step();
    EXPECT_EQ(half(), Half::NONE);
}

}  // namespace

namespace {

// A reference the scene forgot to set fails when the component is created, naming the field.
TEST(SceneReferences, AnUnsetReferenceFailsAtCreationNamingTheField) {
    testing_support::EngineFixture fixture;
    engine::GameObject& cursor = fixture.canvas().AddChild("Cursor");
    try {
        // The bare object has none of its references set, so the exception must come out of
        // AddComponent itself, before any frame runs.
        cursor.AddComponent<CursorController>();
        FAIL() << "a cursor without its guide bars was created";
    } catch (const std::logic_error& error) {
        // The whole text is compared, so renaming the class or the field changes what is expected
        // here.
        EXPECT_STREQ(error.what(), "CursorController._recordBar is not set in the scene");
    }
}

}  // namespace
