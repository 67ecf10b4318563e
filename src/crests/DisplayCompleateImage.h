#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"

class CommonScript;
namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// On entering: shows the solved stage's picture (its part image) at the size of the puzzle board,
// _TileSize by 20 cells each way, at anchored position (0, 0) and scale 1, for the celebration that
// moves it onto its tile.
class DisplayCompleateImage : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    engine::fsm::Flexible<float> _TileSize{0.0f};
    engine::GameObject* _compleate = nullptr;
    engine::GameObject* _compleateImage = nullptr;
    CommonScript* common = nullptr;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::Image* _image = nullptr;
    engine::RectTransform* _rect = nullptr;
};
