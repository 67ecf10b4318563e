#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/fsm/StateMachine.h"
#include "model/PlayerAction.h"
#include "records/TypedWrappers.h"
#include "puzzle/PazzleGameSlots.h"
#include "puzzle/StreakItem.h"

class RecordHintsAreaController;
class ColumnHintsAreaController;
class CursorController;
class TilesAreaController;
class Vibration;
class PazzleAreaController;
namespace engine {
struct AudioClip;
class AudioSource;
class Button;
class GameObject;
}  // namespace engine
namespace engine::fsm {
class ParameterContainer;
}  // namespace engine::fsm

// On entering: sizes the grid, writes "Tilesize", "ClearStageId" and "IsStageClear", builds the
// views and the cursor, and from then on redraws what the game reports it changed, once a frame:
// the changed tiles, the lines whose numbers changed (with their flash, sound and haptic, and the
// clear's), the back and redo keys.
class StartPazzle : public engine::fsm::StateBehaviour {
public:
    StartPazzle();
    FlexiblePazzleGame _Input;
    engine::GameObject* _RecordHintsArea = nullptr;
    engine::GameObject* _ColumnHintsArea = nullptr;
    engine::GameObject* _Cursor = nullptr;
    engine::GameObject* _PazzleArea = nullptr;
    engine::GameObject* _TilesArea = nullptr;
    engine::GameObject* _BackButton = nullptr;
    engine::GameObject* _RedoButton = nullptr;  // optional: usable while something can be redone
    engine::GameObject* _MainCanvas = nullptr;
    engine::GameObject* _vibrationManager = nullptr;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    FlexibleSettingData _SettingData;
    std::shared_ptr<engine::AudioClip> _solvedSe;
    std::shared_ptr<engine::AudioClip> _allSolvedSe;
    // A cell the player filled, crossed or emptied (one sound a frame, that of the first action).
    std::shared_ptr<engine::AudioClip> _fillSe;
    std::shared_ptr<engine::AudioClip> _crossSe;
    std::shared_ptr<engine::AudioClip> _eraseSe;

    // Reads the hint lists of _game, which must be set.
    int GetMaxHintsCount() const;
    static float GetHintSize(int maxHintsCount);
    // Adds a fixed difference to _hintsize, so that field has to be up to date first.
    float GetTileSize() const;
    void RecordHintAreaChange(int y);
    void ColumnHintAreaChange(int x);
    // A routine that spans two frames: the sound in the first, the tile flashes in the second.
    engine::Routine ClearAnime1();

    // Zero until the state has begun.
    float tilesize() const { return _tilesize; }
    float hintsize() const { return _hintsize; }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    void InitPazzleArea();
    void InitTiles();
    void InitStreaks();
    void InitBack();
    void InitCoursor();
    // Hears what the game changes and redraws it in the frame's watcher step.
    void WatchGame();
    void Redraw();
    void PlayCellSound(const BoardChanges& changes);
    void SetKeys();
    // Flashes a line that became solved, from the cursor outwards, or cuts the flash of one that lost it.
    void LineChanged(StreakItem::SolvedState result, int length, int cursor,
                     const std::function<void(int i, float timing)>& startTile, const std::function<void(int i)>& cancelTile,
                     const std::function<void(float)>& startLine, const std::function<void()>& cancelLine);

    RecordHintsAreaController* _recordHintsAreaController = nullptr;
    ColumnHintsAreaController* _columnHintsAreaController = nullptr;
    CursorController* _cursorController = nullptr;
    PazzleAreaController* _pazzleAreaController = nullptr;
    TilesAreaController* _tilesAreaController = nullptr;
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    Vibration* _vibration = nullptr;
    engine::Button* _back = nullptr;
    engine::Button* _redo = nullptr;
    engine::AudioSource* _se = nullptr;
    std::shared_ptr<Picmi> _game;
    int _maxHintCount = 1;
    float _hintsize = 0;
    float _tilesize = 0;
    std::string _kamonName;
    int _stageId = 0;
    BoardChanges _changes;     // told since the last redraw
    std::uint64_t _told = 0;  // how many times
};
