#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/fsm/StateMachine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "frame/TypedWrappers.h"
#include "model/PazzleGame.h"
#include "puzzle/HintViews.h"

class RecordHintsAreaController;
class ColumnHintsAreaController;
class CursorController;
class TilesAreaController;
class Vibration;
class PazzleAreaController;

using FlexiblePazzleGame = engine::fsm::Flexible<PazzleGame>;
using InputSlotPazzleGame = engine::fsm::InputSlot<PazzleGame>;
using OutputSlotPazzleGame = engine::fsm::OutputSlot<PazzleGame>;
using PazzleGameVariable = PazzleGame;

// On entering: builds the game of the chosen crest and stage (resuming its stored puzzle) and puts
// it on _Output. A crest, stage or picture that does not exist follows _FailedState instead.
class LoadPazzle : public engine::fsm::StateBehaviour {
public:
    LoadPazzle();
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    FlexibleGameMaster _GameMaster;
    FlexibleSettingData _SettingData;
    OutputSlotPazzleGame _Output;
    engine::fsm::StateLink _FailedState;

protected:
    void OnStateBegin() override;
};

// On entering: sizes the grid, writes "Tilesize", "ClearStageId" and "IsStageClear", builds the
// views and the cursor, and watches the model to keep them in step and play the line and clear
// feedback.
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
    engine::GameObject* _MainCanvas = nullptr;
    engine::GameObject* _vibrationManager = nullptr;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    FlexibleSettingData _SettingData;
    std::shared_ptr<engine::AudioClip> _solvedSe;
    std::shared_ptr<engine::AudioClip> _allSolvedSe;

    int GetMaxHintsCount() const;
    static float GetHintSize(int maxHintsCount);
    float GetTileSize() const;
    void RecordHintAreaChange(int y);
    void ColumnHintAreaChange(int x);
    engine::Routine ClearAnime1();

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
    engine::AudioSource* _se = nullptr;
    std::shared_ptr<Picmi> _game;
    int _maxHintCount = 1;
    float _hintsize = 0;
    float _tilesize = 0;
    std::string _kamonName;
    int _stageId = 0;
};

// On entering: restores the newest snapshot (the back key).
class LoadState : public engine::fsm::StateBehaviour {
public:
    FlexiblePazzleGame _Input;

protected:
    void OnStateBegin() override;
};

// Every frame: follows _NextState once the game is cleared. It looks again after the frame's
// updates, so that the frame in which the last cell is set is the frame that leaves.
class CheckStageClear : public engine::fsm::StateBehaviour {
public:
    FlexiblePazzleGame _Input;
    engine::fsm::StateLink _NextState;

protected:
    void OnStateBegin() override { Check(); }
    void OnStateUpdate() override { Check(); }
    void OnStateLateUpdate() override { Check(); }

private:
    void Check();
};

// On entering: asks whether to retire; yes deletes the stored puzzle and follows _YesState, no
// follows _NoState.
class CheckPazzleExit : public engine::fsm::StateBehaviour {
public:
    FlexiblePazzleGame _Input;
    engine::fsm::StateLink _YesState;
    engine::fsm::StateLink _NoState;

protected:
    void OnStateBegin() override;
};

// The whole puzzle area; plays the fade from the grid to the finished picture.
class PazzleAreaController : public engine::Component {
public:
    engine::GameObject* _completeArea = nullptr;
    engine::GameObject* _recordHintsArea = nullptr;
    engine::GameObject* _columnHintsArea = nullptr;
    engine::GameObject* _tilesArea = nullptr;

    void Init(Picmi&, float, const std::string&, int) {}
    // The picture fades in over 0.5 s, then the grid and hints fade out over 1 s.
    void OnClear();
    void SetframeOutEnd() { _IsframeOutEnd = true; }
    bool GetframeOutEnd() const { return _IsframeOutEnd; }

protected:
    void Awake() override;

private:
    bool _IsframeOutEnd = false;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::CanvasGroup* _completeArea_canvasGroup = nullptr;
    engine::Image* _completeArea_image = nullptr;
    engine::CanvasGroup* _recordHintsArea_canvasGroup = nullptr;
    engine::CanvasGroup* _columnHintsArea_canvasGroup = nullptr;
    engine::CanvasGroup* _tilesArea_canvasGroup = nullptr;
};
