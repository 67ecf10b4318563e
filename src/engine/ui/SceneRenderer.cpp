/*
 * Walks the object tree of each canvas and sends its draws to the render device, doing as little
 * as the recorded changes allow. Render first decides whether a frame is needed at all; then
 * DrawObject decides for each subtree whether last frame's draws can be repeated or
 * DrawOwnAndChildren must walk it. The decision rests on the record in each object's drawn():
 * frame number, range of draws, matrix, alpha, clip and version. That record must be kept up to
 * date on both paths, or a later frame would repeat the wrong range.
 */
#include "engine/ui/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Gives the upright box around the transformed rectangle, so a rotated mask clips to its bounding
// box. Width and height are taken between rounded edges, not rounded themselves, so rectangles
// that share an edge also share it in pixels.
PixelRect ScreenBounds(const Affine2& toScreen, const RectF& local) {
    Vec2 corners[4];
    QuadCorners(toScreen, local, corners);
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    const int left = static_cast<int>(PixelEdge(x0));
    const int top = static_cast<int>(PixelEdge(y0));
    return {left, top, static_cast<int>(PixelEdge(x1)) - left, static_cast<int>(PixelEdge(y1)) - top};
}

}  // namespace

void SceneRenderer::Invalidate() {
    // Gets the next Render past its version check and also keeps it from repeating any subtree.
    m_invalid = true;
    m_device.ForgetLastFrame();
}

void SceneRenderer::Render() {
    const Vec2 size = m_device.size();
    const std::vector<Canvas*> canvases = Canvas::AllInDrawingOrder();
    for (Canvas* canvas : canvases) {
        canvas->Fit(size);  // may change the layout, so it comes before the version check
    }
    m_drewLast = false;
    if (!m_invalid && RenderVersion::Current() == m_drawnVersion && size == m_drawnSize) {
        m_device.Rest();
        return;
    }
    m_device.BeginFrame(m_clear);
    // The full walk comes first and its draws are set aside as the expected list; the usual walk
    // below is then compared with it before the frame ends.
    if (m_checkRepeats) {
        WalkCanvases(canvases, true);
        m_device.KeepNotedAsExpected();
    }
    // Subtrees unchanged since the last frame repeat its draws, when that frame was drawn at this
    // size and nothing changed since that may show anywhere.
    m_repeating = !m_invalid && m_framesDrawn > 0 && size == m_drawnSize &&
                  RenderVersion::Everywhere() <= m_drawnVersion && m_device.NotedDraws() != RenderDevice::kNoNotes;
    WalkCanvases(canvases, false);
    m_repeatsDiffered = m_checkRepeats && !m_device.NotedAsExpected();
    m_device.EndFrame();
    // Read after the walk, so a version raised during drawing does not by itself cause another
    // frame.
    m_drawnVersion = RenderVersion::Current();
    m_drawnSize = size;
    m_invalid = false;
    m_drewLast = true;
    // Counted last: during a walk m_framesDrawn is the number of the current frame and
    // m_framesDrawn - 1 that of the last one drawn. Skipped frames do not count, so the records
    // outlive them.
    ++m_framesDrawn;
}

void SceneRenderer::WalkCanvases(const std::vector<Canvas*>& canvases, bool whole) {
    m_clips.clear();
    for (Canvas* canvas : canvases) {
        GameObject* root = &canvas->gameObject();
        const RectF area = canvas->screenRect();
        PushClip({static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                  static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))});
        // DrawOwnAndChildren multiplies by the root's local matrix again; the inverse cancels
        // that, which leaves the root exactly at the canvas's own toScreen.
        const Affine2 toScreen = canvas->toScreen() * root->rect().LocalMatrix().Inverse();
        m_walkingWhole = whole;
        if (whole) {
            DrawOwnAndChildren(*root, toScreen, 1.0f, nullptr, true);
        } else {
            DrawObject(*root, toScreen, 1.0f, nullptr, false);
        }
        m_walkingWhole = false;
        PopClip();
    }
}

// m_clips mirrors the clips pushed to the device, because RepeatSubtree needs to compare the
// innermost one. Push and pop through these two methods only, or the two stacks drift apart.
void SceneRenderer::PushClip(PixelRect clip) {
    m_clips.push_back(clip);
    m_device.PushClip(clip);
}

void SceneRenderer::PopClip() {
    m_clips.pop_back();
    m_device.PopClip();
}

namespace {

std::array<int, 4> ClipOf(const std::vector<PixelRect>& clips) {
    if (clips.empty()) {
        return {0, 0, -1, -1};
    }
    const PixelRect& c = clips.back();
    return {c.x, c.y, c.width, c.height};
}

// Compares exactly, without tolerance: a needless walk costs only time, while a wrong match would
// show a stale position.
bool SameMatrix(const Affine2& m, const Affine2& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// The subtree's draws moved from the last frame's list to this one's, delta places on: the
// bookkeeping of every object under it follows, so that each can be repeated on its own later.
void Shift(GameObject& object, long lastFrame, long frame, std::ptrdiff_t delta) {
    GameObject::DrawnSubtree& drawn = object.drawn();
    if (drawn.frame != lastFrame) {
        return;  // not drawn in the last frame: nothing under it was either
    }
    drawn.frame = frame;
    // If the subtree began at draw 10 and now begins at 7, delta is -3 and a child's range 11 to
    // 13 becomes 8 to 10. The version stays, as the subtree was not walked again.
    drawn.begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(drawn.begin) + delta);
    drawn.end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(drawn.end) + delta);
    for (const auto& child : object.children()) {
        Shift(*child, lastFrame, frame, delta);
    }
}

}  // namespace

bool SceneRenderer::RepeatSubtree(GameObject& object, const Affine2& parentToScreen, float alpha) {
    GameObject::DrawnSubtree& drawn = object.drawn();
    // The record must come from the frame just before, and everything handed down from above must
    // be the same, since a move, fade or clip from an ancestor does not have to mark this object
    // as changed.
    if (drawn.frame != m_framesDrawn - 1 || object.subtreeChangedAt() > drawn.version || drawn.alpha != alpha ||
        !SameMatrix(drawn.parentToScreen, parentToScreen) || drawn.clip != ClipOf(m_clips)) {
        return false;
    }
    // Taken before the repeat adds its draws, so it is the subtree's new beginning.
    const std::size_t begin = m_device.NotedDraws();
    if (!m_device.RepeatLastDraws(drawn.begin, drawn.end)) {
        return false;
    }
    Shift(object, m_framesDrawn - 1, m_framesDrawn, static_cast<std::ptrdiff_t>(begin) - static_cast<std::ptrdiff_t>(drawn.begin));
    return true;
}

void SceneRenderer::DrawObject(GameObject& object, const Affine2& parentToScreen, float alpha,
                               const MaskSilhouette* silhouette, bool ancestorChanged) {
    // A subtree drawn under a picture's silhouette depends on that picture: it is always walked.
    if (m_repeating && !ancestorChanged && silhouette == nullptr && RepeatSubtree(object, parentToScreen, alpha)) {
        return;
    }
    GameObject::DrawnSubtree& drawn = object.drawn();
    // Must be worked out before the record is overwritten below. It looks at the object's own
    // change only: a change deeper down forces a walk through here, but unchanged siblings on the
    // way can still be repeated.
    const bool changed = ancestorChanged || object.changedAt() > drawn.version || drawn.frame != m_framesDrawn - 1;
    drawn.frame = m_framesDrawn;
    drawn.begin = m_device.NotedDraws();
    drawn.parentToScreen = parentToScreen;
    drawn.alpha = alpha;
    drawn.clip = ClipOf(m_clips);
    DrawOwnAndChildren(object, parentToScreen, alpha, silhouette, changed);
    // Reached after the early returns of the walk as well, so a hidden object records an empty
    // range, with begin equal to end.
    drawn.end = m_device.NotedDraws();
    drawn.version = RenderVersion::Current();
}

void SceneRenderer::DrawOwnAndChildren(GameObject& object, const Affine2& parentToScreen, float alpha,
                                       const MaskSilhouette* silhouette, bool changed) {
    if (!object.activeSelf()) {
        return;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25. At zero the whole subtree is
        // left out.
        alpha *= group->alpha();
        if (alpha <= 0) {
            return;
        }
    }
    const Affine2 toScreen = parentToScreen * object.rect().LocalMatrix();
    Graphic* graphic = object.GetComponent<Graphic>();
    // A disabled graphic hides only itself; the children are still walked.
    if (graphic != nullptr && !graphic->isActiveAndEnabled()) {
        graphic = nullptr;
    }
    const Mask* mask = object.GetComponent<Mask>();
    if (mask != nullptr && !mask->isActiveAndEnabled()) {
        mask = nullptr;
    }
    // A mask may hide its own graphic, yet that graphic still supplies the silhouette below.
    if (graphic != nullptr && (mask == nullptr || mask->showMaskGraphic())) {
        DrawContext context{m_device, toScreen, alpha, silhouette};
        graphic->Draw(context);
    }
    if (object.childCount() == 0) {
        return;
    }
    // Lives on this call's stack while the children hold a pointer to it, so it must not be kept
    // beyond the walk.
    MaskSilhouette outline;
    if (mask != nullptr) {
        PushClip(ScreenBounds(toScreen, object.rect().rect()));
        const auto* image = dynamic_cast<const Image*>(graphic);
        // Without an enabled image that has a texture, the mask clips by its rectangle alone.
        if (image != nullptr && image->sprite() && image->sprite()->texture) {
            outline = {image->sprite().get(), object.rect().rect(), toScreen};
            silhouette = &outline;
        }
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        GameObject& child = *object.children()[i];
        if (m_walkingWhole) {
            DrawOwnAndChildren(child, toScreen, alpha, silhouette, true);  // no bookkeeping
        } else {
            DrawObject(child, toScreen, alpha, silhouette, changed);
        }
    }
    if (mask != nullptr) {
        PopClip();
    }
}

}  // namespace engine
