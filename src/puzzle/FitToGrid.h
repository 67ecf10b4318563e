#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
}
class GridLines;
class StartPazzle;

// On entering, once StartPazzle has sized the grid: the finished picture's area takes the grid's
// size, and the grid lines its columns, rows and cell size.
class FitToGrid : public engine::fsm::StateBehaviour {
public:
    StartPazzle* _StartPazzle = nullptr;
    engine::GameObject* _TilesArea = nullptr;
    engine::GameObject* _CompleteArea = nullptr;
    GridLines* _Grid = nullptr;

protected:
    void OnStateBegin() override;
};
