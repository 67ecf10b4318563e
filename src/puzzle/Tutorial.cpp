/*
 * Runs the teaching as a sequence of steps that Update polls. Begin hooks the buttons and the
 * game, whose callbacks only set flags; Go enters a step and takes a snapshot of grid and cursor;
 * StepDone judges the player's progress against the flags and that snapshot. Finish undoes the
 * hold, detaches from the game and saves that the teaching is done. Begin must have set m_game
 * before any step is entered, since Go, Changed and Finish use it unchecked.
 */
#include "puzzle/Tutorial.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Picmi.h"
#include "puzzle/CursorController.h"
#include "puzzle/KeyboardKeys.h"
#include "puzzle/PlayClock.h"
#include "puzzle/PuzzleHelp.h"
#include "records/TutorialRecord.h"
#include "shell/Localize.h"

namespace {

using Step = Tutorial::Step;

// Done has no text; Go returns before asking for one.
const char* TextOf(Step step) {
    switch (step) {
        case Step::Move: return "MSG_TUTORIAL_MOVE";
        case Step::Fill: return "MSG_TUTORIAL_FILL";
        case Step::Cross: return "MSG_TUTORIAL_CROSS";
        case Step::RightClick: return "MSG_TUTORIAL_RIGHT_CLICK";
        case Step::Paint: return "MSG_TUTORIAL_PAINT";
        case Step::Undo: return "MSG_TUTORIAL_UNDO";
        case Step::Redo: return "MSG_TUTORIAL_REDO";
        case Step::Hint: return "MSG_TUTORIAL_HINT";
        case Step::Check: return "MSG_TUTORIAL_CHECK";
        case Step::Numbers: return "MSG_TUTORIAL_NUMBERS";
        case Step::Done: break;
    }
    return "";
}

}  // namespace

// Relies on the enum's order, with Done last and outside kSteps. The list is worked out anew at
// each call because m_mouse can change during the teaching: ten steps with a mouse, nine without.
std::vector<Step> Tutorial::Steps() const {
    std::vector<Step> steps;
    for (int i = 0; i < kSteps; ++i) {
        const auto step = static_cast<Step>(i);
        if (step != Step::RightClick || m_mouse) {
            steps.push_back(step);
        }
    }
    return steps;
}

void Tutorial::Begin(std::shared_ptr<Picmi> game, bool again) {
    // Asking again bypasses only the saved record; a null or already cleared game still starts
    // nothing.
    if ((!again && TutorialRecord::Load().done) || !game || game->isGameClear()) {
        return;
    }
    m_game = std::move(game);
    // The button listeners outlive a finished teaching and are removed only in OnDestroy, so a
    // second Begin must not add them again.
    if (!m_listening) {
        m_listening = true;
        const std::pair<engine::Button*, bool Tutorial::*> pressed[] = {
            {_undo, &Tutorial::m_undone}, {_redo, &Tutorial::m_redone}, {_hint, &Tutorial::m_hinted},
            {_check, &Tutorial::m_checked}, {_ok, &Tutorial::m_ok}, {_skip, &Tutorial::m_skip}};
        for (const auto& [button, flag] : pressed) {
            if (button != nullptr) {
                m_listeners.emplace_back(button, button->onClick().AddListener([this, flag = flag] { this->*flag = true; }));
            }
        }
    }
    engine::Ref<Tutorial> self(this);
    // The flag needs a Cross action whose source is Pointer, so a cross made in another way does
    // not complete the RightClick step.
    m_observer = m_game->addObserver([self](const BoardChanges& changes) {
        for (const PlayerAction& action : changes.actions) {
            if (Tutorial* t = self.get(); t != nullptr && action.source == PlayerAction::Source::Pointer &&
                                          action.state == Board::State::Cross) {
                t->m_rightClicked = true;
            }
        }
    });
    m_mouse = engine::Engine::Current().input().MouseSeen();
    engine::EngineAnalytics::CustomEvent("tutorial_begin", {});
    // Read only while no teaching runs: during one, escapeButton holds _skip, and saving that
    // would lose the button to put back at the end.
    if (_keyboard != nullptr && m_step == Step::Done) {
        m_escape = _keyboard->escapeButton;
    }
    // The teaching starts where there is something to do: on an undecided cell (a resumed puzzle
    // keeps the cursor where the player left it).
    if (!m_game->boardState().isLoaded() && m_game->stateAt(_cursor->_pos.x, _cursor->_pos.y) != Board::State::Nothing) {
        // Searches row by row; on a grid 5 wide, i = 7 is x 2, y 1. The move comes before Go takes
        // its snapshot of the cursor, so that it is not taken for the player's own. With no
        // undecided cell the cursor stays.
        for (int i = 0; i < m_game->width() * m_game->height(); ++i) {
            const CellPosition cell{i % m_game->width(), i / m_game->width()};
            if (m_game->stateAt(cell.x, cell.y) == Board::State::Nothing) {
                _cursor->MoveTo(cell);
                break;
            }
        }
    }
    Hold(true);
    Go(Step::Move);
}

// The waiver is set before the help is told, because SetQuiet shows the costs and would otherwise
// show the old ones.
void Tutorial::Hold(bool held) {
    if (_clock != nullptr) {
        _clock->SetHeld(held);
    }
    if (m_game) {
        m_game->setPenaltiesWaived(held);
    }
    if (_help != nullptr) {
        _help->SetQuiet(held);  // and shows the costs as they stand now
    }
}

void Tutorial::Go(Step step) {
    m_step = step;
    const int index = static_cast<int>(step);
    // For Done the index is 10, which matches none of ten outlines, so all are hidden.
    for (int i = 0; i < static_cast<int>(_outlines.size()); ++i) {
        _outlines[static_cast<std::size_t>(i)]->SetActive(i == index);
    }
    _card->SetActive(step != Step::Done);
    if (_keyboard != nullptr) {
        _keyboard->escapeButton = step == Step::Done ? m_escape : _skip;
        _keyboard->returnButton = step == Step::Numbers ? _ok : nullptr;
    }
    if (step == Step::Done) {
        return;
    }
    _text->SetText(Localize::Get(TextOf(step)));
    ShowCount();
    _ok->gameObject().SetActive(step == Step::Numbers);
    // Stored row by row, the order in which Changed looks cells up as y * width + x.
    m_grid.clear();
    for (int y = 0; y < m_game->height(); ++y) {
        for (int x = 0; x < m_game->width(); ++x) {
            m_grid.push_back(m_game->stateAt(x, y));
        }
    }
    m_cursorAt = _cursor->_pos;
    // Clears presses left from the previous step, so that an early undo does not complete the Undo
    // step. m_skip is left alone, as Update consumes it itself.
    m_undone = m_redone = m_hinted = m_checked = m_ok = m_rightClicked = false;
}

// Counts among the steps taught, not by enum value: Paint is "5 / 10" with a mouse and "4 / 9"
// without.
void Tutorial::ShowCount() {
    const std::vector<Step> steps = Steps();
    const auto at = std::find(steps.begin(), steps.end(), m_step) - steps.begin();
    _count->SetText(std::to_string(at + 1) + " / " + std::to_string(steps.size()));
}

// Compares with the snapshot, not with the moves made: a cell filled and emptied again counts 0.
// With any set, to is ignored and every differing cell counts.
int Tutorial::Changed(Board::State to, bool any) const {
    int changed = 0;
    for (int y = 0; y < m_game->height(); ++y) {
        for (int x = 0; x < m_game->width(); ++x) {
            const Board::State was = m_grid[static_cast<std::size_t>(y * m_game->width() + x)];
            const Board::State now = m_game->stateAt(x, y);
            changed += now != was && (any || now == to);
        }
    }
    return changed;
}

bool Tutorial::StepDone() {
    switch (m_step) {
        case Step::Move: return !(_cursor->_pos == m_cursorAt);
        case Step::Fill: return Changed(Board::State::Box, false) > 0;
        case Step::Cross: return Changed(Board::State::Cross, false) > 0;
        case Step::RightClick: return m_rightClicked;
        // Any mix of changes will do: two cells filled and one crossed make the three needed.
        case Step::Paint: return Changed(Board::State::Nothing, true) >= kPaintCells;
        case Step::Undo: return m_undone;
        case Step::Redo: return m_redone;
        case Step::Hint: return m_hinted;
        case Step::Check: return m_checked;
        case Step::Numbers: return m_ok;
        case Step::Done: return false;
    }
    return false;
}

void Tutorial::Update() {
    if (m_step == Step::Done) {
        return;
    }
    if (m_skip) {
        m_skip = false;
        Finish(true);
        return;
    }
    // A player who takes up the mouse before the mouse's step is taught it.
    if (!m_mouse && m_step < Step::RightClick && engine::Engine::Current().input().MouseSeen()) {
        m_mouse = true;
        ShowCount();
    }
    if (m_game->isGameClear()) {
        Finish(false);  // solved during the teaching: nothing is left to teach on this grid
        return;
    }
    if (StepDone()) {
        const std::vector<Step> steps = Steps();
        // The current step is in the list, so next is at most the end, reached after Numbers.
        const auto next = std::find(steps.begin(), steps.end(), m_step) + 1;
        if (next == steps.end()) {
            Finish(false);
        } else {
            Go(*next);
        }
    }
}

void Tutorial::Finish(bool skipped) {
    // The step number is taken before Go(Step::Done) overwrites m_step. It is the position among
    // the steps taught, from 1, as on the card.
    const std::vector<Step> steps = Steps();
    const auto step = static_cast<long long>(std::find(steps.begin(), steps.end(), m_step) - steps.begin()) + 1;
    Go(Step::Done);
    Hold(false);
    m_game->removeObserver(m_observer);
    TutorialRecord record = TutorialRecord::Load();
    record.done = true;
    TutorialRecord::Save(record);
    if (skipped) {
        engine::EngineAnalytics::CustomEvent("tutorial_skip", {{"step", step}});
    } else {
        engine::EngineAnalytics::CustomEvent("tutorial_complete", {});
    }
}

void Tutorial::OnDestroy() {
    for (const auto& [button, listener] : m_listeners) {
        button->onClick().RemoveListener(listener);
    }
    // Finish has already removed the observer of a teaching that ended, so only a running one
    // still has it to remove.
    if (m_game && running()) {
        m_game->removeObserver(m_observer);
    }
}
