#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/fsm/Slots.h"
#include "model/Picmi.h"

class RecordHintsAreaController;
class ColumnHintsAreaController;
class Vibration;
namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

// The cursor on one cell of the grid, with the two guide bars that mark its row and column.
class CursorController : public engine::Component {
public:
    // The cross key's state.
    enum class CROSS_KEY_STATUS : int { NONE = 0, UP = 1, RIGHT = 2, DOWN = 3, LEFT = 4 };
    // The action key's state: the upper half fills, the lower half crosses.
    enum class ENTER_KEY_STATUS : int { NONE = 0, SPACE = 1, SHIFT = 2 };

    using FlexibleCrossKeyStatus = engine::fsm::Flexible<CROSS_KEY_STATUS>;
    using FlexibleEnterKeyStatus = engine::fsm::Flexible<ENTER_KEY_STATUS>;
    using InputSlotCrossKeyStatus = engine::fsm::InputSlot<CROSS_KEY_STATUS>;
    using InputSlotEnterKeyStatus = engine::fsm::InputSlot<ENTER_KEY_STATUS>;
    using OutputSlotCrossKeyStatus = engine::fsm::OutputSlot<CROSS_KEY_STATUS>;
    using OutputSlotEnterKeyStatus = engine::fsm::OutputSlot<ENTER_KEY_STATUS>;

    // Set in the scene.
    engine::GameObject* _recordBar = nullptr;  // marks the cursor's column
    engine::GameObject* _columnBar = nullptr;  // marks the cursor's row
    engine::GameObject* _recordHintsArea = nullptr;
    engine::GameObject* _columnHintsArea = nullptr;
    engine::GameObject* _vibrationManager = nullptr;
    // Optional: a move the grid's edge stops sounds _blockedSe on _se, unless the last stopped move
    // was within kBlockedSoundSeconds (a held key's repeats at the edge do not rattle).
    engine::AudioSource* _se = nullptr;
    std::shared_ptr<engine::AudioClip> _blockedSe;
    static constexpr double kBlockedSoundSeconds = 0.4;  // beyond the held key's first repeat

    CellPosition _pos;

    void init(Picmi& game, float tilesize, bool lineGuid);
    void DisplayCoursor(CellPosition oldPos);
    void Move(CROSS_KEY_STATUS input, bool warp);
    // Puts the cursor on a cell of the grid (a touch on it).
    void MoveTo(CellPosition cell);
    Board::State GetTileStatus() const;
    static Board::State GetPostTileStatus(Board::State nowTileStatus, ENTER_KEY_STATUS input);
    // Changes the cursor cell to tileStatus: a press's first cell begins a step of its own (the back
    // key takes the press back whole), each cell it then paints continues it.
    void ChangeTileStatus(Board::State tileStatus, bool beginsStep = true,
                          PlayerAction::Source source = PlayerAction::Source::Key);
    Picmi* game() const { return _game; }
    float tilesize() const { return _tilesize; }

protected:
    void Awake() override;

private:
    float _tilesize = 0;
    Picmi* _game = nullptr;
    engine::Image* _recordBarImage = nullptr;
    engine::Image* _columnBarImage = nullptr;
    RecordHintsAreaController* _recordHintsAreaController = nullptr;
    ColumnHintsAreaController* _columnHintsAreaController = nullptr;
    Vibration* _vibration = nullptr;
    double _blockedAt = -1;  // real time of the last move the edge stopped
};

// The cell-state wrappers of the state machine.
namespace board_wrappers {
using FlexibleState = engine::fsm::Flexible<Board::State>;
using InputSlotState = engine::fsm::InputSlot<Board::State>;
using OutputSlotState = engine::fsm::OutputSlot<Board::State>;
}  // namespace board_wrappers
