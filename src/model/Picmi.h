#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/BoardMap.h"
#include "model/BoardState.h"
#include "model/ElapsedTime.h"
#include "model/HintFinder.h"
#include "model/IOHandler.h"
#include "model/PlayerAction.h"
#include "model/Streaks.h"

class PazzleStore;

// The game rules of one puzzle: applies the player's actions, keeps the hint flags in step, crosses
// finished lines automatically, decides the win, restores snapshots and gives up the stored puzzle.
// Every operation that changes the grid, its history or its lines returns what it changed and tells
// the observer, so that a screen redraws just that.
class Picmi {
public:
    // A game of the solution board for the named crest and stage; resumes the puzzle in store when it
    // is theirs. autoFill crosses the lines a new box satisfies. Without a store (a practice grid) it
    // keeps nothing: no resume, no in-progress record. now is the clock of the play time.
    Picmi(BoardMap board, std::string kamonName, int stageId, bool autoFill, PazzleStore* store,
          ElapsedTime::Now now = {});
    Picmi(const Picmi&) = delete;
    Picmi& operator=(const Picmi&) = delete;

    // Applies an action: a snapshot marker first when it begins a step (or continues a stroke whose
    // step was taken back meanwhile), then each cell as setState sets it. Throws OutOfBoundsException,
    // before anything changes, for a cell outside the grid.
    BoardChanges apply(const PlayerAction& action);
    // Sets one cell to exactly state, re-checks its lines, tests for the win and crosses satisfied
    // lines: a one-cell action that marks no snapshot.
    BoardChanges setState(int x, int y, Board::State state);
    // Observers are told what each operation changed, after it (also when it changed only the
    // history), in the order they were added. Returns the observer's number, for removing it.
    int addObserver(std::function<void(const BoardChanges&)> observer);
    void removeObserver(int id);
    // True when every column's and then every row's hint numbers are all satisfied.
    bool won() const;
    // Crosses the undecided cells of column x and of row y when their hint numbers are all satisfied.
    void padding(int x, int y);

    // The player's cell; throws OutOfBoundsException outside the grid.
    Board::State stateAt(int x, int y) const { return m_state->get(x, y); }
    bool outOfBounds(int x, int y) const { return m_map.outOfBounds(x, y); }
    int width() const { return m_map.width(); }
    int height() const { return m_map.height(); }
    const BoardMap& getBoardMap() const { return m_map; }
    int remainingBoxCount() const { return m_map.boxCount() - m_state->boxCount(); }
    bool isGameClear() const { return m_gameClear; }

    void saveState() { m_state->saveState(); }
    bool isSaved() const { return m_state->isSaved(); }
    int currentStateAge() const { return m_state->currentStateAge(); }
    // Restores the newest snapshot and re-checks every line.
    BoardChanges loadState();
    // Does the newest action taken back again and re-checks every line (it may win); false when there
    // is nothing to redo.
    bool redo();
    bool canRedo() const { return m_state->canRedo(); }
    // Reverts the newest change and re-checks every line; returns the reverted cell.
    CellPosition undo();
    // Reveals one wrong or undecided cell at random, with a penalty; (0, 0) when there is none.
    CellPosition hint();
    // The hint that explains: the next step from the player's grid (see HintFinder::Next), nearest
    // near where it has a choice. Each hint goes on from what the hints before it told and the grid
    // does not hold yet: a line told is not told again while something new follows. A revealed cell
    // is set (one undo step). Every hint but None adds a penalty and counts.
    HintStep takeHint(CellPosition near);
    // The seconds the next hint, check or mistake shown at once adds to the time: none while waived.
    int nextPenalty() const { return m_waived ? 0 : m_timer->nextPenalty(); }
    // While waived (the teaching), hints, checks and mistakes shown at once add no time, and hints
    // are not counted.
    void setPenaltiesWaived(bool waived) { m_waived = waived; }
    // The wrong cells of the grid (reading order); a check adds a penalty.
    std::vector<CellPosition> checkMistakes();
    // With mistakes shown at once, a box on a cell the picture leaves empty becomes a cross and a
    // penalty.
    void setShowMistakes(bool show);
    // How many hints this game has given.
    int hintsUsed() const { return m_hints; }
    // Shows the solution and stops the timer.
    void solve();
    // Deletes the stored in-progress puzzle.
    void giveup();

    void setPaused(bool paused) { m_timer->pause(paused); }
    // Writes the in-progress record with the time played so far; nothing once given up.
    void storeTime() {
        if (!m_givenUp) {
            m_state->writeTime();
        }
    }
    int elapsedSecs() const { return m_timer->elapsedSecs(); }
    // How many moves are stored as changes after the whole grid.
    int storedChanges() const { return m_state->storedChanges(); }
    void endGame() { m_timer->stop(); }

    const Streaks::ShownList& getRowStreak(int y) const { return m_streaks->getRowStreak(y); }
    const Streaks::ShownList& getColStreak(int x) const { return m_streaks->getColStreak(x); }
    static bool SolvedlStreak(const Streaks::StreakList& streak) { return Streaks::SolvedlStreak(streak); }

    // The player's grid, for views and tests that read more than one cell.
    const BoardState& boardState() const { return *m_state; }

private:
    // One cell as setState sets it, within an operation.
    void changeCell(int x, int y, Board::State state);
    // The automatic crosses of column x and row y, within an operation.
    void crossSatisfied(int x, int y);
    // Wins when the grid holds the solution's box count and satisfies every line: the rest is crossed.
    void testGameClear();
    // Adds the next penalty (and counts a hint) unless penalties are waived.
    void penalise(bool hint = true);
    // What the operation that ends here changed, told to the observer.
    BoardChanges finish();

    BoardMap m_map;
    std::unique_ptr<BoardState> m_state;
    std::unique_ptr<IOHandler> m_io_handler;
    std::unique_ptr<Streaks> m_streaks;
    std::shared_ptr<ElapsedTime> m_timer;
    bool m_gameClear = false;
    bool m_autoFill = false;
    bool m_showMistakes = false;
    int m_hints = 0;
    bool m_waived = false;
    HintFinder::Told m_told;  // what line hints told that the grid does not hold yet
    bool m_givenUp = false;
    // The step the last action began is still the newest: a stroke's later cells join it.
    bool m_stepOpen = false;
    std::vector<PlayerAction> m_applied;  // within the operation under way
    std::vector<CellPosition> m_mistakes;  // likewise
    std::vector<std::pair<int, std::function<void(const BoardChanges&)>>> m_observers;
    int m_nextObserver = 1;
    std::mt19937 m_random{std::random_device{}()};
};
