/*
 * Derives a rectangle's size, position and matrix on demand from its anchors, pivot, offset,
 * rotation and scale, measured against the parent object's rectangle. Setters that change a value
 * raise the layout version and touch RenderVersion for the owner. CanvasMatrix compares its cache
 * with that version, so children need no notice when an ancestor moves.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"

namespace engine {

void RectTransform::Touch() {
    ++s_layoutVersion;
    RenderVersion::Touch();
}

// A change to this rectangle moves its object and everything under it.
#define KENMORA_SET(field, value)            \
    if (field != (value)) {                  \
        field = (value);                     \
        ++s_layoutVersion;                   \
        RenderVersion::Touch(&m_owner);      \
    }

void RectTransform::SetAnchorMin(Vec2 v) { KENMORA_SET(m_anchorMin, v) }
void RectTransform::SetAnchorMax(Vec2 v) { KENMORA_SET(m_anchorMax, v) }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vec2 v) { KENMORA_SET(m_pivot, v) }
void RectTransform::SetAnchoredPosition(Vec2 v) { KENMORA_SET(m_anchoredPosition, v) }
void RectTransform::SetSizeDelta(Vec2 v) { KENMORA_SET(m_sizeDelta, v) }
void RectTransform::SetLocalScale(Vec2 v) { KENMORA_SET(m_localScale, v) }
void RectTransform::SetRotationZ(float degrees) { KENMORA_SET(m_rotationZ, degrees) }

#undef KENMORA_SET

// With anchors and pivot at the parent's top-left corner and y up, offset {10, -20} puts this
// corner 10 right of it and 20 below.
void RectTransform::PlaceTopLeft(Vec2 offset, Vec2 size) {
    SetAnchors({0, 1}, {0, 1});
    SetPivot({0, 1});
    SetAnchoredPosition(offset);
    SetSizeDelta(size);
}

// The arguments are margins. In a parent 100 wide, left 10 and right 30 give width 60 and offset
// -10, spanning 10 to 70.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    SetSizeDelta({-(left + right), -(bottom + top)});
}

RectF RectTransform::ParentRect() const {
    const GameObject* parent = m_owner.parent();
    if (parent == nullptr) {
        // A root has no area to anchor to, so its size is its size delta alone.
        return {0, 0, 0, 0};
    }
    return parent->rect().rect();
}

Vec2 RectTransform::size() const {
    const RectF parent = ParentRect();
    return {parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
            parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

RectF RectTransform::rect() const {
    const Vec2 s = size();
    // The pivot is the local origin: width 60 with pivot 0.5 starts at x = -30.
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::localPosition() const {
    const RectF parent = ParentRect();
    const Vec2 anchorMinPos{parent.x + parent.width * m_anchorMin.x, parent.y + parent.height * m_anchorMin.y};
    const Vec2 anchorMaxPos{parent.x + parent.width * m_anchorMax.x, parent.y + parent.height * m_anchorMax.y};
    return anchorMinPos + (anchorMaxPos - anchorMinPos) * m_pivot + m_anchoredPosition;
}

Affine2 RectTransform::LocalMatrix() const {
    // Points are scaled first, then rotated, then moved, so scale and rotation act about the
    // pivot.
    Affine2 m = Affine2::Translate(localPosition());
    if (m_rotationZ != 0) {
        m = m * Affine2::Rotate(m_rotationZ);
    }
    if (m_localScale.x != 1 || m_localScale.y != 1) {
        m = m * Affine2::Scale(m_localScale);
    }
    return m;
}

Affine2 RectTransform::CanvasMatrix() const {
    if (m_cachedVersion == s_layoutVersion) {
        return m_cachedCanvasMatrix;
    }
    const GameObject* parent = m_owner.parent();
    // The recursion refreshes stale ancestors too, so siblings then reuse the parent's matrix.
    m_cachedCanvasMatrix = parent == nullptr ? LocalMatrix() : parent->rect().CanvasMatrix() * LocalMatrix();
    m_cachedVersion = s_layoutVersion;
    return m_cachedCanvasMatrix;
}

}  // namespace engine
