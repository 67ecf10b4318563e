/*
 * Applies one input to one cell by reading its current mark and writing the next one to the shared
 * BoardState. The two setBox versions differ in whether the solution is consulted before a box is
 * placed.
 */
#include "model/IOHandler.h"

#include "model/BoardMap.h"
#include "model/BoardState.h"
#include "model/ElapsedTime.h"

using State = Board::State;

IOHandler::IOHandler(const BoardMap& map, BoardState& state, std::shared_ptr<ElapsedTime> timer)
    : m_map(map), m_state(state), m_timer(std::move(timer)) {}

void IOHandler::set(int x, int y, State state) { m_state.set(x, y, state); }

void IOHandler::setCross(int x, int y) {
    switch (m_state.get(x, y)) {
        case State::Nothing: m_state.set(x, y, State::Cross); break;
        case State::Cross: m_state.set(x, y, State::Nothing); break;
        // A box has to be cleared before the cell can take a cross.
        default: break;
    }
}

void IOHandlerNoHints::setBox(int x, int y) {
    switch (m_state.get(x, y)) {
        case State::Nothing: m_state.set(x, y, State::Box); break;
        case State::Box: m_state.set(x, y, State::Nothing); break;
        default: break;
    }
}

void IOHandlerHints::setBox(int x, int y) {
    switch (m_state.get(x, y)) {
        case State::Box: m_state.set(x, y, State::Nothing); break;
        case State::Nothing:
            if (m_map.get(x, y) == State::Box) {
                m_state.set(x, y, State::Box);
            } else {
                // The cross left here makes a second setBox on the cell do nothing, so the same
                // mistake is not charged twice in a row.
                m_state.set(x, y, State::Cross);
                m_timer->addPenaltyTime();
            }
            break;
        default: break;
    }
}
