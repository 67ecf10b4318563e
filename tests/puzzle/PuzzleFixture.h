#pragma once

#include <string>
#include <vector>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/fsm/ParameterContainer.h"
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
};
