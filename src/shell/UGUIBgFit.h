#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

// A background that covers the whole screen at its own shape, overflowing on one axis. Before its
// first frame, and again whenever the screen changes size (a window resized), it sets its canvas so
// that one unit is one screen pixel (matching the screen's longer side against the image's) and
// sizes itself to the screen.
class UGUIBgFit : public engine::Component {
public:
    float _imgRatio = 1;  // width / height of the image
    engine::CanvasScaler* _scaler = nullptr;
    engine::RectTransform* _rectTr = nullptr;

    // Fits the image to a screen of screen pixels.
    void Fit(engine::Vec2 screen);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vec2 m_fitted{0, 0};  // the screen it was last fitted to
};
