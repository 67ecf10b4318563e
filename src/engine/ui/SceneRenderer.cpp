/*
 * Walks each canvas's object tree and draws parents before children, so later siblings cover
 * earlier ones. Render first fits the canvases, then compares the render version and window size
 * with those of the last drawn frame, and either rests the device or draws everything. DrawObject
 * hands the transform, alpha and mask outline down the tree by value or pointer, so siblings don't
 * affect each other.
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

// Smallest upright box around the four corners, so a rotated mask clips to its bounds. Width and
// height are differences of rounded edges, which makes rectangles that share an edge meet on the
// same pixel.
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
    for (Canvas* canvas : canvases) {
        GameObject* root = &canvas->gameObject();
        const RectF area = canvas->screenRect();
        m_device.PushClip({static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                           static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))});
        // DrawObject multiplies by the root's own local matrix, so its inverse is applied here to
        // cancel it and leave exactly canvas->toScreen().
        DrawObject(*root, canvas->toScreen() * root->rect().LocalMatrix().Inverse(), 1.0f, nullptr);
        m_device.PopClip();
    }
    m_device.EndFrame();
    // Read after drawing, so a version change made while drawing doesn't by itself cause another
    // frame.
    m_drawnVersion = RenderVersion::Current();
    m_drawnSize = size;
    m_invalid = false;
    m_drewLast = true;
    ++m_framesDrawn;
}

void SceneRenderer::DrawObject(GameObject& object, const Affine2& parentToScreen, float alpha,
                               const MaskSilhouette* silhouette) {
    // An inactive object hides its whole subtree, as does a group whose alpha reaches zero.
    if (!object.activeSelf()) {
        return;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        // Group alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
        alpha *= group->alpha();
        if (alpha <= 0) {
            return;
        }
    }
    const Affine2 toScreen = parentToScreen * object.rect().LocalMatrix();
    Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic != nullptr && !graphic->isActiveAndEnabled()) {
        graphic = nullptr;
    }
    const Mask* mask = object.GetComponent<Mask>();
    if (mask != nullptr && !mask->isActiveAndEnabled()) {
        mask = nullptr;
    }
    // A hidden mask graphic isn't drawn, but it still clips the children and can still give them
    // its outline.
    if (graphic != nullptr && (mask == nullptr || mask->showMaskGraphic())) {
        DrawContext context{m_device, toScreen, alpha, silhouette};
        graphic->Draw(context);
    }
    if (object.childCount() == 0) {
        return;
    }
    // Lives on this call's stack, and the children get a pointer to it, so it must outlast the
    // loop below.
    MaskSilhouette outline;
    if (mask != nullptr) {
        m_device.PushClip(ScreenBounds(toScreen, object.rect().rect()));
        // Without an enabled image that has a texture, the children keep the outline of an outer
        // mask, if there is one.
        const auto* image = dynamic_cast<const Image*>(graphic);
        if (image != nullptr && image->sprite() && image->sprite()->texture) {
            outline = {image->sprite().get(), object.rect().rect(), toScreen};
            silhouette = &outline;
        }
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        DrawObject(*object.children()[i], toScreen, alpha, silhouette);
    }
    // Every PushClip needs its PopClip, or the clip would stay on for the siblings that follow.
    if (mask != nullptr) {
        m_device.PopClip();
    }
}

}  // namespace engine
