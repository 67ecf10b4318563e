#pragma once

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class RenderDevice;
class GameObject;
struct MaskSilhouette;

// Draws every canvas of the loaded scenes through a render device, in sorting order and, within a
// canvas, in sibling order; skips the frame when nothing drawn has changed.
class SceneRenderer final : public FrameRenderer {
public:
    explicit SceneRenderer(RenderDevice& device) : m_device(device) {}

    void Render() override;
    // Draws the next frame even if nothing changed (the window was exposed).
    void Invalidate();
    // How many frames were drawn, and whether the last Render drew.
    long framesDrawn() const { return m_framesDrawn; }
    bool drewLastFrame() const { return m_drewLast; }
    void SetClearColor(Color color) { m_clear = color; }
    RenderDevice& device() { return m_device; }

private:
    void DrawObject(GameObject& object, const Affine2& parentToScreen, float alpha, const MaskSilhouette* silhouette);

    RenderDevice& m_device;
    Color m_clear = Color::Black();
    std::uint64_t m_drawnVersion = 0;
    Vec2 m_drawnSize;
    bool m_invalid = true;
    long m_framesDrawn = 0;
    bool m_drewLast = false;
};

}  // namespace engine
