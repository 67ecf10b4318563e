#pragma once

#include <string>
#include <vector>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/input/InputEvents.h"
#include "puzzle/ColStreakItem.h"
#include "puzzle/ColumnHintsAreaController.h"
#include "puzzle/CursorController.h"
#include "puzzle/HintProController.h"
#include "puzzle/RecordHintsAreaController.h"
#include "puzzle/RowStreakItem.h"
#include "puzzle/TileController.h"
#include "puzzle/TilesAreaController.h"
#include "support/GameSupport.h"

// The game with a test crest "t001" of hand-drawn stages in place of the shipped content.
class PuzzleFixture : public testing_support::GameFixture {
public:
    // Stage pictures as 20 rows of '#' (filled) and '.'; stages not given are empty.
    explicit PuzzleFixture(std::vector<std::vector<std::string>> stages, std::vector<int> kinds = {});

    // Opens stage `stage` of t001 the way a resumed start does.
    void Open(int stage);

    TilesAreaController& tiles() const;
    RecordHintsAreaController& rows() const;
    ColumnHintsAreaController& columns() const;
    CursorController& cursor() const;
    engine::fsm::ParameterContainer& scene() const;
    std::string CurrentScene() const { return engine::Engine::Current().activeScene()->name(); }
    // The grid as 20 text rows, read from the tiles on screen.
    std::vector<std::string> Shown() const;
    // Moves the cursor to (x, y) with the arrow keys.
    void MoveTo(int x, int y);
    // The screen point at the middle of cell (x, y), or beyond the grid for cells outside it.
    engine::Vec2 Cell(float x, float y) const;
    // The screen point at a world offset from the centre of the named on-screen key.
    engine::Vec2 KeyPoint(const char* key, engine::Vec2 offset) const;
    // Queues a pointer event at a screen point: a finger (id 0 and up) or the mouse (-1, its right
    // button -2 with secondary), optionally with Control held.
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int id = 0, bool secondary = false,
                 bool control = false);
};
