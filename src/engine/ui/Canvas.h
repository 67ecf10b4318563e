#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How a canvas of the reference size fits the screen.
class CanvasScaler : public Component {
public:
    enum class Mode {
        Fit,     // the reference canvas, scaled to fit and centred, with bars where the shapes differ
        Expand,  // scaled the same way, but the canvas grows to cover the whole screen
        MatchWidth,   // scaled so the reference width fills the screen's width; the canvas covers the screen
        MatchHeight,  // the same by the height
    };
    Vec2 referenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vec2 size) { m_reference = size; }
    Mode mode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }

private:
    Vec2 m_reference{1920, 1080};
    Mode m_mode = Mode::Fit;
};

// The root of a tree of UI drawn on the screen. Its object's rectangle is the canvas; canvas units
// are mapped to the screen by its scaler. World units are canvas units divided by 100, origin at
// the canvas centre.
class Canvas : public Component {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    // Canvases are drawn in ascending order; later ones lie on top.
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Sizes the canvas for a screen of screenSize pixels and returns the canvas-to-screen map.
    Affine2 Fit(Vec2 screenSize);
    // The canvas-to-screen map of the last Fit.
    const Affine2& toScreen() const { return m_toScreen; }
    // The screen rectangle the canvas covers, in pixels.
    RectF screenRect() const { return m_screenRect; }
    Vec2 ScreenToCanvas(Vec2 screen) const { return m_toScreen.Inverse().Apply(screen); }
    Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToCanvas(screen) / kUnitsPerWorldUnit; }

    // The first canvas of the active scene (then the persistent one), or null.
    static Canvas* Main();
    // Every active root canvas of the loaded scenes, in drawing order (ascending sorting order).
    static std::vector<Canvas*> AllInDrawingOrder();

protected:
    void Awake() override;

private:
    int m_sortingOrder = 0;
    Affine2 m_toScreen;
    RectF m_screenRect;
};

// The world position of an object's pivot (canvas position / 100).
Vec2 WorldPosition(const GameObject& object);
Vec2 WorldPosition(const Component& component);
// Moves an object so that its pivot lies at a world position.
void SetWorldPosition(GameObject& object, Vec2 world);

}  // namespace engine
