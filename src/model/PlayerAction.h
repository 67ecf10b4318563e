#pragma once

#include <vector>

#include "model/Board.h"

// One thing done to the player's grid, as a value: the cells, the state they take and where it
// came from. An action that begins a step is taken back whole by one press of the back key (a
// snapshot marker stands before it); one that continues a stroke (painting while a press is held)
// joins the step its stroke began.
struct PlayerAction {
    enum class Source {
        Key,         // the on-screen keys, the keyboard, a game controller
        Pointer,     // a finger or the mouse on the cells
        HintReveal,  // a cell a hint shows
        AutoCross,   // the rules cross a line whose numbers are all satisfied
        Clear,       // the rules cross what is left of a won grid
    };

    std::vector<CellPosition> cells;
    Board::State state = Board::State::Nothing;
    Source source = Source::Key;
    bool beginsStep = true;

    // One cell's action.
    static PlayerAction Cell(CellPosition cell, Board::State state, Source source, bool beginsStep = true) {
        return PlayerAction{{cell}, state, source, beginsStep};
    }
    friend bool operator==(const PlayerAction&, const PlayerAction&) = default;
};

// What an operation of the game did: the actions it applied (the player's, then those of the rules
// that followed from it), the cells whose state changed and the lines whose hint list was replaced,
// the boxes shown at once to be wrong (each became a cross, with a penalty), and whether the game
// is won now.
struct BoardChanges {
    std::vector<PlayerAction> actions;
    std::vector<CellPosition> cells;  // reading order (row by row), each once
    std::vector<int> rows;            // ascending, each once
    std::vector<int> columns;         // ascending, each once
    std::vector<CellPosition> mistakes;  // in the order made
    bool cleared = false;

    bool empty() const { return actions.empty() && cells.empty() && rows.empty() && columns.empty(); }
    // Adds what a later operation did (a frame's operations, taken together).
    void Merge(const BoardChanges& later);
};
