#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Canvas;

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
    // For checking: also walks every object of each frame before walking it as usual, and notes
    // whether the draws the frame repeated from the last one are the draws the walk made.
    void SetCheckRepeats(bool check) { m_checkRepeats = check; }
    bool repeatsDifferedLastFrame() const { return m_repeatsDiffered; }

private:
    // Draws an object and its subtree. ancestorChanged: an object above it changed since the last
    // frame (its own layout may then have moved), so nothing under it is repeated.
    void DrawObject(GameObject& object, const Affine2& parentToScreen, float alpha, const MaskSilhouette* silhouette,
                    bool ancestorChanged);
    // Notes the last frame's draws of an unchanged subtree again, in place of walking it; false
    // when its draws of the last frame cannot stand for this one.
    bool RepeatSubtree(GameObject& object, const Affine2& parentToScreen, float alpha);
    void DrawOwnAndChildren(GameObject& object, const Affine2& parentToScreen, float alpha,
                            const MaskSilhouette* silhouette, bool changed);
    // Walks the canvases for one frame's draws; whole: every object, without bookkeeping.
    void WalkCanvases(const std::vector<Canvas*>& canvases, bool whole);
    void PushClip(PixelRect clip);
    void PopClip();

    RenderDevice& m_device;
    bool m_checkRepeats = false;
    bool m_walkingWhole = false;
    bool m_repeatsDiffered = false;
    Color m_clear = Color::Black();
    std::uint64_t m_drawnVersion = 0;
    Vec2 m_drawnSize;
    bool m_invalid = true;
    long m_framesDrawn = 0;
    bool m_drewLast = false;
    // Whether this frame may repeat subtrees of the last one: the device notes its draws, and
    // nothing changed that may show anywhere.
    bool m_repeating = false;
    std::vector<PixelRect> m_clips;  // the clips pushed, innermost last
};

}  // namespace engine
