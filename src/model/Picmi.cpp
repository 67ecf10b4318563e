/*
 * Runs the rules of one puzzle between the player's actions and the grid. Played cells go through
 * changeCell, which sets the cell, brings the streaks up to date, tests for a win and may cross
 * finished lines. Undo, redo, load and solve change the grid through the state instead, and so
 * refresh the streaks as a whole. What happened gathers in m_applied and m_mistakes until finish()
 * empties them into one BoardChanges and tells the observers. m_stepOpen decides whether the next
 * action joins the current undo step.
 */
#include "model/Picmi.h"

#include <algorithm>

using State = Board::State;
using Source = PlayerAction::Source;

Picmi::Picmi(BoardMap board, std::string kamonName, int stageId, bool autoFill, PazzleStore* store,
             ElapsedTime::Now now)
    : m_map(std::move(board)), m_timer(std::make_shared<ElapsedTime>(std::move(now))) {
    // The streaks and the input handler are built on *m_state, so it has to exist before them.
    m_state = std::make_unique<BoardState>(m_map.width(), m_map.height(), std::move(kamonName), stageId, store);
    m_streaks = std::make_unique<Streaks>(m_map, *m_state);
    m_io_handler = std::make_unique<IOHandlerNoHints>(m_map, *m_state, m_timer);
    m_gameClear = false;
    m_autoFill = autoFill;
    m_timer->carryOver(m_state->storedElapsedSeconds());
    // The lambda holds its own share of the timer, which therefore lives as long as the state may
    // ask for the time.
    std::shared_ptr<ElapsedTime> timer = m_timer;
    m_state->setElapsedSource([timer] { return timer->elapsedSecs(); });
    if (m_state->isLoaded()) {
        m_streaks->updateAll();
        // A resumed grid can already be the solution (the app stopped in the frame it was won).
        testGameClear();
    } else {
        BoardState::WriteBatch batch(*m_state);
        for (int i = 0; i < m_map.width(); ++i) {
            crossSatisfied(i, i);
        }
    }
    // A screen is built from the grid as it stands now: nothing of this is news.
    finish();
}

BoardChanges Picmi::apply(const PlayerAction& action) {
    // All cells are checked before a step is saved or the first cell changes.
    for (const CellPosition& cell : action.cells) {
        m_state->assertInbounds(cell.x, cell.y);
    }
    {
        // The batch ends with this block, so it is closed by the time finish() tells the
        // observers.
        BoardState::WriteBatch batch(*m_state);
        // A stroke of three actions, the first one beginning a step, saves one state and is undone
        // as one. An action that does not begin a step still saves when none is open, as after an
        // undo or redo.
        if (action.beginsStep || !m_stepOpen) {
            m_state->saveState();
        }
        m_stepOpen = true;
        m_applied.push_back(action);
        for (const CellPosition& cell : action.cells) {
            changeCell(cell.x, cell.y, action.state);
        }
    }
    return finish();
}

// Saves no state of its own, so the change falls into whatever step was saved last.
BoardChanges Picmi::setState(int x, int y, State state) {
    m_state->assertInbounds(x, y);
    m_applied.push_back(PlayerAction::Cell({x, y}, state, Source::Key, false));
    changeCell(x, y, state);
    return finish();
}

void Picmi::changeCell(int x, int y, State state) {
    BoardState::WriteBatch batch(*m_state);
    if (m_showMistakes && state == State::Box && m_state->get(x, y) == State::Nothing) {
        // A wrong box is a cross and a penalty (none while penalties are waived).
        if (m_waived) {
            m_io_handler->set(x, y, m_map.get(x, y) == State::Box ? State::Box : State::Cross);
        } else {
            m_io_handler->setBox(x, y);
        }
        // Read back because the handler may have put a cross where a box was asked for. The
        // mistake list and the auto fill below go by what the cell now holds.
        state = m_state->get(x, y);
        if (state == State::Cross) {
            m_mistakes.push_back({x, y});
        }
    } else {
        m_io_handler->set(x, y, state);
    }
    // The streaks come first: both the win test and the crossing of lines read them. Crossing
    // calls back into this method, but with crosses, which do not start the auto fill again, so
    // the recursion ends one level down.
    m_streaks->update(x, y);
    testGameClear();
    if (state == State::Box && m_autoFill) {
        crossSatisfied(x, y);
    }
}

// Judges by the streaks of the lines and not by comparing cells with m_map, so its answer is as
// current as the last streak update.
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
    // Comparing two counts first spares the walk over all lines while boxes are still missing or
    // too many.
    if (m_state->boxCount() != m_map.boxCount() || !won()) {
        return;
    }
    // The open cells are collected before replace, which leaves none to find.
    PlayerAction rest{{}, State::Cross, Source::Clear, false};
    for (int y = 0; y < m_map.height(); ++y) {
        for (int x = 0; x < m_map.width(); ++x) {
            if (m_state->get(x, y) == State::Nothing) {
                rest.cells.push_back({x, y});
            }
        }
    }
    m_state->replace(State::Nothing, State::Cross);
    if (!rest.cells.empty()) {
        m_applied.push_back(std::move(rest));
    }
    m_gameClear = true;
}

// Does the crossing as a change of its own, so unlike crossSatisfied it also tells the observers.
void Picmi::padding(int x, int y) {
    crossSatisfied(x, y);
    finish();
}

void Picmi::crossSatisfied(int x, int y) {
    BoardState::WriteBatch batch(*m_state);
    // Each line's crosses are one action of the rules, listed before a clear they bring about.
    const auto crossLine = [this](int length, auto cellOf, const Streaks::ShownList& streak) {
        if (!SolvedlStreak(*streak)) {
            return;
        }
        // Kept as an index and not a reference, because changeCell can reach testGameClear, which
        // appends to m_applied and may move its items.
        const std::size_t slot = m_applied.size();
        m_applied.push_back(PlayerAction{{}, State::Cross, Source::AutoCross, false});
        for (int i = 0; i < length; ++i) {
            const CellPosition cell = cellOf(i);
            if (m_state->get(cell.x, cell.y) == State::Nothing) {
                m_applied[slot].cells.push_back(cell);
                changeCell(cell.x, cell.y, State::Cross);
            }
        }
        // A finished line without open cells leaves an empty action, which is taken out again. No
        // changeCell ran in that case, so the slot is still the last one.
        if (m_applied[slot].cells.empty()) {
            m_applied.erase(m_applied.begin() + static_cast<std::ptrdiff_t>(slot));
        }
    };
    crossLine(m_map.height(), [x](int r) { return CellPosition{x, r}; }, m_streaks->getColStreak(x));
    crossLine(m_map.width(), [y](int c) { return CellPosition{c, y}; }, m_streaks->getRowStreak(y));
}

BoardChanges Picmi::finish() {
    BoardChanges changes;
    // Emptied before any observer runs, so an observer that changes the game in turn does not
    // report these actions a second time.
    changes.actions = std::exchange(m_applied, {});
    changes.mistakes = std::exchange(m_mistakes, {});
    std::vector<std::pair<int, State>> touched = m_state->takeTouched();
    std::sort(touched.begin(), touched.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [i, was] : touched) {
        const CellPosition cell{m_state->i_to_x(i), m_state->i_to_y(i)};
        // A cell touched but back in the state noted with it is no change and is left out. The
        // sort above puts the remaining cells in index order.
        if (m_state->get(cell.x, cell.y) != was) {
            changes.cells.push_back(cell);
        }
    }
    m_streaks->takeChangedLines(changes.rows, changes.columns);
    changes.cleared = m_gameClear;
    // A copy: an observer may remove itself or add another while it is told.
    const auto observers = m_observers;
    for (const auto& [id, observer] : observers) {
        observer(changes);
    }
    return changes;
}

// The ids count up, so the id of a removed observer does not come to mean a later one. Removing an
// unknown id does nothing, and an observer removed while a change is being told is still called
// for that change.
int Picmi::addObserver(std::function<void(const BoardChanges&)> observer) {
    m_observers.emplace_back(m_nextObserver, std::move(observer));
    return m_nextObserver++;
}

void Picmi::removeObserver(int id) {
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

BoardChanges Picmi::loadState() {
    {
        BoardState::WriteBatch batch(*m_state);
        if (m_state->loadState()) {
            m_streaks->updateAll();
        }
    }
    // Closed even when the state had nothing to load, and the observers are told in both cases.
    m_stepOpen = false;
    return finish();
}

bool Picmi::redo() {
    bool redone = false;
    {
        BoardState::WriteBatch batch(*m_state);
        redone = m_state->redo();
        if (redone) {
            // Has to precede the win test, which reads the streaks; the redone action may be the
            // one that completes the picture.
            m_streaks->updateAll();
            testGameClear();
        }
    }
    m_stepOpen = false;
    finish();
    return redone;
}

CellPosition Picmi::undo() {
    const CellPosition cell = m_state->undo();
    m_streaks->updateAll();
    // A stroke still held after the undo thereby saves a step of its own and does not join an
    // earlier one.
    m_stepOpen = false;
    finish();
    return cell;
}

CellPosition Picmi::hint() {
    std::vector<CellPosition> candidates;
    for (int x = 0; x < m_map.width(); ++x) {
        for (int y = 0; y < m_map.height(); ++y) {
            const State solution = m_map.get(x, y);
            const State player = m_state->get(x, y);
            // An empty cell of the solution counts as open until it is crossed, so a hint may
            // reveal a cross as well as a box.
            if ((solution == State::Box && player != State::Box) ||
                (solution == State::Nothing && player != State::Cross)) {
                candidates.push_back({x, y});
            }
        }
    }
    if (candidates.empty()) {
        // Nothing left to reveal: no penalty, no hint counted and no observer told.
        return {0, 0};
    }
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    const CellPosition cell = candidates[pick(m_random)];
    {
        BoardState::WriteBatch batch(*m_state);
        // With the cell cleared, a box replacing a wrong cross takes the same path through
        // changeCell as one on an undecided cell.
        m_state->set(cell.x, cell.y, State::Nothing);
        const State shown = m_map.get(cell.x, cell.y) == State::Box ? State::Box : State::Cross;
        m_applied.push_back(PlayerAction::Cell(cell, shown, Source::HintReveal, false));
        changeCell(cell.x, cell.y, shown);
    }
    m_timer->addPenaltyTime();
    ++m_hints;
    finish();
    return cell;
}

HintStep Picmi::takeHint(CellPosition near) {
    // m_told holds the cells earlier line hints named and the player has not yet decided. The
    // finder gets them so that the next hint can go beyond them; decided ones are dropped first.
    std::erase_if(m_told, [this](const auto& told) { return m_state->get(told.first.x, told.first.y) != State::Nothing; });
    const HintFinder finder(m_map, *m_state);
    HintStep step = finder.Next(near, m_told);
    if (step.kind != HintStep::Kind::Line && step.kind != HintStep::Kind::Wrong && !m_told.empty()) {
        step = finder.Next(near);  // nothing new follows: the first of what is still to do, again
    }
    // With no step found or the puzzle already won, the hint is free, as this returns before
    // penalise().
    if (step.kind == HintStep::Kind::None || m_gameClear) {
        return {};
    }
    if (step.kind == HintStep::Kind::Line) {
        for (std::size_t i = 0; i < step.cells.size(); ++i) {
            // A repeated hint names the same cells again, and each is to stand in m_told once.
            if (std::none_of(m_told.begin(), m_told.end(), [&](const auto& told) { return told.first == step.cells[i]; })) {
                m_told.emplace_back(step.cells[i], step.states[i]);
            }
        }
    }
    if (step.kind == HintStep::Kind::Reveal) {
        // The revealed cell is a step of its own; a stroke held meanwhile does not join it.
        apply(PlayerAction::Cell(step.cells.front(), step.states.front(), Source::HintReveal));
        m_stepOpen = false;
    }
    penalise();
    return step;
}

void Picmi::penalise(bool hint) {
    if (!m_waived) {
        m_timer->addPenaltyTime();
        // The bool adds 1 or 0, so checkMistakes costs time without counting as a hint. While
        // penalties are waived, neither is charged.
        m_hints += hint;
    }
}

// The penalty is for asking and falls due even when no cell is wrong. The grid stays as it is, so
// no observer is told.
std::vector<CellPosition> Picmi::checkMistakes() {
    penalise(false);
    return HintFinder(m_map, *m_state).WrongCells();
}

// Both handlers work on the same map, state and timer, so swapping them leaves the grid alone.
// Boxes already placed are not judged; changeCell does that for new ones.
void Picmi::setShowMistakes(bool show) {
    m_showMistakes = show;
    if (show) {
        m_io_handler = std::make_unique<IOHandlerHints>(m_map, *m_state, m_timer);
    } else {
        m_io_handler = std::make_unique<IOHandlerNoHints>(m_map, *m_state, m_timer);
    }
}

void Picmi::solve() {
    // Goes around changeCell, so this records no action or mistake, and m_gameClear stays as it
    // was.
    m_state->solve(m_map);
    m_streaks->updateAll();
    m_timer->stop();
    m_stepOpen = false;
    finish();
}

// Leaves the grid, the timer and the observers alone; filling in the solution is left to solve().
void Picmi::giveup() {
    m_givenUp = true;
    m_state->deletePazzleData();
}
