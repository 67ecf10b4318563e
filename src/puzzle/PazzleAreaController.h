#pragma once

#include <string>

#include "engine/core/Component.h"

class Picmi;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

// The whole puzzle area; plays the fade from the grid to the finished picture.
class PazzleAreaController : public engine::Component {
public:
    // The picture comes in, then the grid and its hints go: short, as the player has just seen the
    // picture appear cell by cell.
    static constexpr float kPictureFadeSeconds = 0.25f;
    static constexpr float kTilesFadeSeconds = 0.45f;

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
