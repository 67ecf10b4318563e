#pragma once

#include <memory>

#include "model/Board.h"

class BoardMap;
class BoardState;
class ElapsedTime;

// Turns input on a cell into a change of the player's grid.
class IOHandler {
public:
    IOHandler(const BoardMap& map, BoardState& state, std::shared_ptr<ElapsedTime> timer);
    virtual ~IOHandler() = default;

    // Sets the cell to state.
    void set(int x, int y, Board::State state);
    // Toggles a cross: Nothing and Cross swap, Box stays.
    virtual void setCross(int x, int y);
    // Toggles a box in the handler's own way.
    virtual void setBox(int x, int y) = 0;

protected:
    const BoardMap& m_map;
    BoardState& m_state;
    std::shared_ptr<ElapsedTime> m_timer;
};

// Toggles a box without looking at the solution.
class IOHandlerNoHints final : public IOHandler {
public:
    using IOHandler::IOHandler;
    // Nothing and Box swap, Cross stays.
    void setBox(int x, int y) override;
};

// Checks a new box against the solution and penalises a wrong one.
class IOHandlerHints final : public IOHandler {
public:
    using IOHandler::IOHandler;
    // Box becomes Nothing; Cross stays; Nothing becomes Box where the solution has one, else Cross and a penalty.
    void setBox(int x, int y) override;
};
