/*
 * Runs one puzzle by keeping the grid, the streaks derived from it, the timer and the input
 * handler in step. A move goes through setState, which writes the cell, refreshes the streaks,
 * tests for a win and then may cross out finished lines. The streaks must be refreshed before the
 * win test and the crossing out, because both read them. Operations that may change the grid more
 * widely rebuild all the streaks instead.
 */
#include "model/Picmi.h"

using State = Board::State;

Picmi::Picmi(BoardMap board, std::string kamonName, int stageId, bool autoFill,
             std::shared_ptr<const engine::Clock> clock, bool stored)
    : m_map(std::move(board)), m_timer(std::make_shared<ElapsedTime>(std::move(clock))) {
    m_state = std::make_unique<BoardState>(m_map.width(), m_map.height(), std::move(kamonName), stageId, stored);
    // The streaks and the handler are given the board state by reference, so it has to exist
    // first.
    m_streaks = std::make_unique<Streaks>(m_map, *m_state);
    m_io_handler = std::make_unique<IOHandlerNoHints>(m_map, *m_state, m_timer);
    m_gameClear = false;
    m_autoFill = autoFill;
    m_timer->carryOver(m_state->storedElapsedSeconds());
    // The callback holds its own share of the timer rather than this, so it does not depend on
    // where the Picmi lives or for how long.
    std::shared_ptr<ElapsedTime> timer = m_timer;
    m_state->setElapsedSource([timer] { return timer->elapsedSecs(); });
    if (m_state->isLoaded()) {
        m_streaks->updateAll();
        // A resumed grid can already be the solution (the app stopped in the frame it was won).
        testGameClear();
        return;
    }
    BoardState::WriteBatch batch(*m_state);
    // Crosses out lines that already count as solved on a blank grid, whatever autoFill says; each
    // call takes column i and row i together.
    for (int i = 0; i < m_map.width(); ++i) {
        padding(i, i);
    }
}

void Picmi::setState(int x, int y, State state) {
    BoardState::WriteBatch batch(*m_state);
    if (m_showMistakes && state == State::Box && m_state->get(x, y) == State::Nothing) {
        m_io_handler->setBox(x, y);  // a wrong box is a cross and a penalty
        // The handler may have placed a cross instead of a box. Reading the cell back keeps the
        // padding below from running for a wrong box.
        state = m_state->get(x, y);
    } else {
        m_io_handler->set(x, y, state);
    }
    m_streaks->update(x, y);
    testGameClear();
    if (state == State::Box && m_autoFill) {
        padding(x, y);
    }
}

bool Picmi::won() const {
    for (int x = 0; x < m_map.width(); ++x) {
        if (!SolvedlStreak(*m_streaks->getColStreak(x))) {
            return false;
        }
    }
    for (int y = 0; y < m_map.height(); ++y) {
        if (!SolvedlStreak(*m_streaks->getRowStreak(y))) {
            return false;
        }
    }
    return true;
}

void Picmi::testGameClear() {
    // Equal box counts are required first, so the streaks are walked only when the number of boxes
    // fits.
    if (m_state->boxCount() == m_map.boxCount() && won()) {
        m_state->replace(State::Nothing, State::Cross);
        m_gameClear = true;
    }
}

void Picmi::padding(int x, int y) {
    BoardState::WriteBatch batch(*m_state);
    if (SolvedlStreak(*m_streaks->getColStreak(x))) {
        for (int r = 0; r < m_map.height(); ++r) {
            if (m_state->get(x, r) == State::Nothing) {
                // This calls back into setState, but with a cross, which does not start padding
                // again, so the recursion stops there.
                setState(x, r, State::Cross);
            }
        }
    }
    if (SolvedlStreak(*m_streaks->getRowStreak(y))) {
        for (int c = 0; c < m_map.width(); ++c) {
            if (m_state->get(c, y) == State::Nothing) {
                setState(c, y, State::Cross);
            }
        }
    }
}

void Picmi::loadState() {
    BoardState::WriteBatch batch(*m_state);
    if (m_state->loadState()) {
        m_streaks->updateAll();
    }
}

bool Picmi::redo() {
    BoardState::WriteBatch batch(*m_state);
    if (!m_state->redo()) {
        return false;
    }
    // redo reports only success, not which cells changed, so every streak is recomputed.
    m_streaks->updateAll();
    testGameClear();
    return true;
}

CellPosition Picmi::undo() {
    const CellPosition cell = m_state->undo();
    m_streaks->updateAll();
    return cell;
}

CellPosition Picmi::hint() {
    std::vector<CellPosition> candidates;
    for (int x = 0; x < m_map.width(); ++x) {
        for (int y = 0; y < m_map.height(); ++y) {
            const State solution = m_map.get(x, y);
            const State player = m_state->get(x, y);
            // Wrong marks and cells not yet marked are both candidates, and an empty cell counts
            // as done only with a cross on it.
            if ((solution == State::Box && player != State::Box) ||
                (solution == State::Nothing && player != State::Cross)) {
                candidates.push_back({x, y});
            }
        }
    }
    // Returning here, with no penalty and no hint counted, also keeps size() - 1 below from
    // wrapping around.
    if (candidates.empty()) {
        return {0, 0};
    }
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    const CellPosition cell = candidates[pick(m_random)];
    BoardState::WriteBatch batch(*m_state);
    // Blanking the cell first replaces a wrong mark. While mistakes are shown, a box then goes
    // through IOHandlerHints::setBox, which accepts it without a penalty of its own because the
    // solution has a box there.
    m_state->set(cell.x, cell.y, State::Nothing);
    setState(cell.x, cell.y, m_map.get(cell.x, cell.y) == State::Box ? State::Box : State::Cross);
    m_timer->addPenaltyTime();
    ++m_hints;
    return cell;
}

HintStep Picmi::takeHint(CellPosition near) {
    HintStep step = HintFinder(m_map, *m_state).Next(near);
    // A finished game or a grid with nothing to say costs no penalty and no hint.
    if (step.kind == HintStep::Kind::None || m_gameClear) {
        return {};
    }
    // Only Reveal changes the grid; Wrong and Line steps are just returned for display, though
    // they are charged all the same.
    if (step.kind == HintStep::Kind::Reveal) {
        const CellPosition cell = step.cells.front();
        m_state->saveState();
        setState(cell.x, cell.y, step.states.front());
    }
    m_timer->addPenaltyTime();
    ++m_hints;
    return step;
}

std::vector<CellPosition> Picmi::checkMistakes() {
    // The check costs its penalty even when no cell is wrong, and it does not count as a hint.
    m_timer->addPenaltyTime();
    return HintFinder(m_map, *m_state).WrongCells();
}

void Picmi::setShowMistakes(bool show) {
    m_showMistakes = show;
    // Both handlers work on the same map, state and timer, so they can be exchanged in mid-game
    // without touching the grid.
    if (show) {
        m_io_handler = std::make_unique<IOHandlerHints>(m_map, *m_state, m_timer);
    } else {
        m_io_handler = std::make_unique<IOHandlerNoHints>(m_map, *m_state, m_timer);
    }
}

void Picmi::solve() {
    // Goes around setState and testGameClear, so filling in the solution does not set m_gameClear
    // as a win would.
    m_state->solve(m_map);
    m_streaks->updateAll();
    m_timer->stop();
}

void Picmi::giveup() {
    m_givenUp = true;
    m_state->deletePazzleData();
}
