/*
 * Sets up the puzzle screen for one game and then redraws it from the game's changes. OnStateAwake
 * finds the components; OnStateBegin works out the sizes, fills the views, places the cursor and
 * starts watching. From then on the observer gathers changes in _changes and raises _told, and a
 * watcher on that counter calls Redraw, which updates cells, hint lines, keys and sound. A line
 * that becomes solved flashes outwards from the cursor, and a won game runs ClearAnime1 over the
 * whole grid.
 */
#include "puzzle/StartPazzle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/core/Object.h"
#include "engine/rx/Watchers.h"
#include "engine/ui/Button.h"
#include "records/Parameters.h"
#include "puzzle/ColumnHintsAreaController.h"
#include "puzzle/CursorController.h"
#include "puzzle/PazzleAreaController.h"
#include "puzzle/RecordHintsAreaController.h"
#include "puzzle/TilesAreaController.h"
#include "puzzle/Vibration.h"

using State = Board::State;

namespace {
// The hint size for hint counts 1 to 9; any other count gets the last.
constexpr float kHintSizes[9] = {26.9f, 25.8f, 24.7f, 23.7f, 22.8f, 21.9f, 21.1f, 20.4f, 19.7f};
constexpr float kSmallestHintSize = 19.1f;
}  // namespace

StartPazzle::StartPazzle() : _SettingData(std::make_shared<SettingData>()) {}

void StartPazzle::OnStateAwake() {
    _recordHintsAreaController = &engine::RequiredComponent<RecordHintsAreaController>(_RecordHintsArea, "StartPazzle._RecordHintsArea");
    _columnHintsAreaController = &engine::RequiredComponent<ColumnHintsAreaController>(_ColumnHintsArea, "StartPazzle._ColumnHintsArea");
    _cursorController = &engine::RequiredComponent<CursorController>(_Cursor, "StartPazzle._Cursor");
    _pazzleAreaController = &engine::RequiredComponent<PazzleAreaController>(_PazzleArea, "StartPazzle._PazzleArea");
    _tilesAreaController = &engine::RequiredComponent<TilesAreaController>(_TilesArea, "StartPazzle._TilesArea");
    _parameterContainer = &engine::fsm::ParameterContainer::Scene();
    _back = &engine::RequiredComponent<engine::Button>(_BackButton, "StartPazzle._BackButton");
    // The redo key is optional; without one _redo keeps its value and SetKeys tests it before use.
    if (_RedoButton != nullptr) {
        _redo = &engine::RequiredComponent<engine::Button>(_RedoButton, "StartPazzle._RedoButton");
    }
    _se = &engine::RequiredComponent<engine::AudioSource>(_MainCanvas, "StartPazzle._MainCanvas");
    _vibration = &engine::RequiredComponent<Vibration>(_vibrationManager, "StartPazzle._vibrationManager");
}

int StartPazzle::GetMaxHintsCount() const {
    // Starts from 1, so a grid whose lines have no numbers still gets a band one number wide.
    int count = 1;
    for (int y = 0; y < _game->height(); ++y) {
        count = std::max(count, static_cast<int>(_game->getRowStreak(y)->size()));
    }
    for (int x = 0; x < _game->width(); ++x) {
        count = std::max(count, static_cast<int>(_game->getColStreak(x)->size()));
    }
    return count;
}

float StartPazzle::GetHintSize(int maxHintsCount) {
    // The table starts at a count of 1, hence the shift: 3 numbers take kHintSizes[2], 24.7, while
    // 10 or more fall to 19.1.
    return maxHintsCount >= 1 && maxHintsCount <= 9 ? kHintSizes[maxHintsCount - 1] : kSmallestHintSize;
}

float StartPazzle::GetTileSize() const { return _hintsize + CO::DIFF_HINT_TILE_SIZE; }

void StartPazzle::OnStateBegin() {
    // The order matters: the hint count is read from the game, the hint size comes from the count
    // and the tile size from the hint size. The Init calls below use all of them.
    _game = _Input.Value().game;
    _maxHintCount = GetMaxHintsCount();
    _hintsize = GetHintSize(_maxHintCount);
    _tilesize = GetTileSize();
    // A grid smaller than a stage's (the practice) takes the same room: larger cells beside numbers
    // of the usual size.
    if (_game->width() < CO::GRID_WIDTH && _game->height() < CO::GRID_HEIGHT) {
        // The band is the room the longest line of numbers takes. With at most 2 numbers it is 2 x
        // 25.8 = 51.6, and a 5 x 5 grid divides the rest of the area by 5. The longer side
        // divides, so that both sides fit.
        const float band = static_cast<float>(_maxHintCount) * _hintsize;
        _tilesize = (CO::PAZZLE_AREA_SIZE - band) / static_cast<float>(std::max(_game->width(), _game->height()));
    }
    _kamonName = _KamonName.Value();
    _stageId = _StageId.Value();
    _parameterContainer->Set(Param::Tilesize, _tilesize);
    _parameterContainer->Set(Param::ClearStageId, _stageId);
    _parameterContainer->Set(Param::IsStageClear, false);
    InitPazzleArea();
    InitTiles();
    InitStreaks();
    InitBack();
    InitCoursor();
    WatchGame();
    // A resumed grid can be won already: its clear plays as a move's would.
    if (_game->isGameClear()) {
        // Nothing has changed yet that would make Redraw start it, so it is started here, after
        // the cursor has its place, as the flashes spread from there.
        engine::Engine::Current().routines().Start(&stateMachine(), ClearAnime1());
    }
}

void StartPazzle::InitPazzleArea() { _pazzleAreaController->Init(*_game, _tilesize, _kamonName, _stageId); }

void StartPazzle::InitTiles() { _tilesAreaController->Init(*_game, _tilesize); }

void StartPazzle::InitStreaks() {
    _recordHintsAreaController->Init(*_game, _tilesize, _hintsize, _maxHintCount);
    _columnHintsAreaController->Init(*_game, _tilesize, _hintsize, _maxHintCount);
}

void StartPazzle::InitBack() { SetKeys(); }

void StartPazzle::SetKeys() {
    _back->SetInteractable(_game->isSaved());
    if (_redo != nullptr) {
        // A won game offers no redo, even if the model still has a step to repeat.
        _redo->SetInteractable(_game->canRedo() && !_game->isGameClear());
    }
}

void StartPazzle::WatchGame() {
    engine::Engine& engine = engine::Engine::Current();
    engine::Ref<engine::fsm::StateMachine> owner(&stateMachine());
    _game->addObserver([this, owner](const BoardChanges& changes) {
        if (owner) {
            // Only collects: the drawing waits for the watcher. The counter gives the watcher a
            // plain value to compare, so three notifications in one frame raise it by 3 but lead
            // to a single Redraw.
            _changes.Merge(changes);
            ++_told;
            engine::Engine::Current().RequestFrame();
        }
    });
    // What a frame's operations changed is drawn together, as they saw the game at the frame's
    // end: a line is reported once a frame however often it changed.
    engine.watchers().ObserveEveryValueChanged<std::uint64_t>(
        &stateMachine(), [this] { return _told; }, [this](const std::uint64_t&) { Redraw(); });
}

void StartPazzle::Redraw() {
    // Takes the gathered changes and leaves _changes empty in one step, so the next frame's
    // changes start from nothing and none are drawn twice.
    const BoardChanges changes = std::exchange(_changes, {});
    for (const CellPosition& cell : changes.cells) {
        _tilesAreaController->ChangeTileStatus(cell.x, cell.y);
    }
    for (const int y : changes.rows) {
        RecordHintAreaChange(y);
    }
    for (const int x : changes.columns) {
        ColumnHintAreaChange(x);
    }
    SetKeys();
    PlayCellSound(changes);
}

void StartPazzle::PlayCellSound(const BoardChanges& changes) {
    for (const PlayerAction& action : changes.actions) {
        // Actions from other sources make no sound. The first one by key or pointer decides the
        // clip, and the return below keeps it to one sound a redraw however many cells a stroke
        // set.
        if (action.source != PlayerAction::Source::Key && action.source != PlayerAction::Source::Pointer) {
            continue;
        }
        // A box that mistakes shown at once turned into a cross sounds as a cross.
        const State state = !changes.mistakes.empty() ? State::Cross : action.state;
        const std::shared_ptr<engine::AudioClip>& clip =
            state == State::Box ? _fillSe : state == State::Cross ? _crossSe : _eraseSe;
        _se->PlayOneShot(clip);
        return;
    }
}

void StartPazzle::InitCoursor() {
    _cursorController->init(*_game, _tilesize, _SettingData.Value()->lineGuid);
    // A resumed puzzle goes on where the player left it.
    if (const auto cell = _game->boardState().lastStepCell(); cell && _game->boardState().isLoaded()) {
        // Needs init to have run. A fresh puzzle, or a resumed one without a last step, keeps the
        // cursor where init put it.
        _cursorController->MoveTo(*cell);
    }
}

void StartPazzle::LineChanged(StreakItem::SolvedState result, int length, int cursor,
                              const std::function<void(int i, float timing)>& startTile,
                              const std::function<void(int i)>& cancelTile, const std::function<void(float)>& startLine,
                              const std::function<void()>& cancelLine) {
    // Shared by rows and columns, which pass their own length, the cursor's place along the line
    // and what to start or cancel. Any result other than Solved or Unsolved leaves running flashes
    // alone.
    if (result == StreakItem::SolvedState::Solved) {
        for (int i = 0; i < length; ++i) {
            // The delay grows with the distance from the cursor: with the cursor at 3, cell 3
            // flashes at once, cells 2 and 4 after one delay, cell 0 after three and the hint line
            // after four.
            startTile(i, static_cast<float>(std::abs(cursor - i)) * CO::SOLVED_START_DELAY);
        }
        // The hint line flashes as if it stood one cell before the grid.
        startLine(static_cast<float>(cursor + 1) * CO::SOLVED_START_DELAY);
        _se->PlayOneShot(_solvedSe);
        _vibration->SolveVibration();
    } else if (result == StreakItem::SolvedState::Unsolved) {
        for (int i = 0; i < length; ++i) {
            cancelTile(i);
        }
        cancelLine();
    }
}

void StartPazzle::RecordHintAreaChange(int y) {
    LineChanged(
        _recordHintsAreaController->ChangeStreaks(y), _game->width(), _cursorController->_pos.x,
        [&](int i, float timing) { _tilesAreaController->StartAnime(i, y, timing); },
        [&](int i) { _tilesAreaController->CancelAnime(i, y); },
        [&](float timing) { _recordHintsAreaController->StartAnime(y, timing); },
        [&] { _recordHintsAreaController->CancelAnime(y); });
    // Only the row side starts the clear, so a winning move that changes one row and one column
    // plays it once. The row's own flash has been started by then.
    if (_game->isGameClear()) {
        engine::Engine::Current().routines().Start(&stateMachine(), ClearAnime1());
    }
}

void StartPazzle::ColumnHintAreaChange(int x) {
    LineChanged(
        _columnHintsAreaController->ChangeStreaks(x), _game->height(), _cursorController->_pos.y,
        [&](int i, float timing) { _tilesAreaController->StartAnime(x, i, timing); },
        [&](int i) { _tilesAreaController->CancelAnime(x, i); },
        [&](float timing) { _columnHintsAreaController->StartAnime(x, timing); },
        [&] { _columnHintsAreaController->CancelAnime(x); });
}

engine::Routine StartPazzle::ClearAnime1() {
    _se->PlayOneShot(_allSolvedSe);
    // By the next frame the rest of the redraw has run, columns included, so the flashes below are
    // started after those of the last solved lines.
    co_await engine::NextFrame{};
    const CellPosition cursor = _cursorController->_pos;
    for (int i = 0; i < _game->height(); ++i) {
        for (int j = 0; j < _game->width(); ++j) {
            const float dx = static_cast<float>(j - cursor.x), dy = static_cast<float>(i - cursor.y);
            // Straight-line distance makes the flash spread as a ring: a cell 3 to the right and 4
            // below the cursor waits 5 delays, the cursor's own cell none.
            _tilesAreaController->StartAnime(j, i, std::sqrt(dx * dx + dy * dy) * CO::ALL_SOLVED_START_DELAY);
        }
    }
}
