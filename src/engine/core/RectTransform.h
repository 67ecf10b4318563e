#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The layout rectangle of a game object, placed inside its parent's rectangle.
//
// Units are canvas units, y up. The anchors are fractions of the parent's rectangle; the pivot is
// the fraction of this rectangle that sits at the anchored position. The size is the distance
// between the anchors plus sizeDelta, so with both anchors equal sizeDelta is simply the size.
// Scale and rotation (degrees about z, counter-clockwise) apply about the pivot.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : m_owner(owner) {}

    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    Vec2 localScale() const { return m_localScale; }
    float rotationZ() const { return m_rotationZ; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec2 v);
    void SetRotationZ(float degrees);

    // Places the rectangle by its top-left corner at offset (x right, y up) from the parent's top-left
    // corner, with the given size: the placement the puzzle views use.
    void PlaceTopLeft(Vec2 offset, Vec2 size);
    // Stretches over the parent with the given insets from its left, bottom, right and top edges.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The size after the anchors are resolved against the parent.
    Vec2 size() const;
    // The rectangle in its own space: the pivot is the origin.
    RectF rect() const;
    // Where the pivot lies in the parent's space (whose origin is the parent's pivot).
    Vec2 localPosition() const;
    // Maps this rectangle's space to its parent's space.
    Affine2 LocalMatrix() const;
    // Maps this rectangle's space to the space of the root of its tree (the canvas).
    Affine2 CanvasMatrix() const;
    // The pivot's position on the canvas.
    Vec2 CanvasPosition() const { return CanvasMatrix().Apply({0, 0}); }

    // Grows whenever any layout value anywhere changes; caches compare against it.
    static std::uint64_t LayoutVersion() { return s_layoutVersion; }
    static void Touch();

private:
    RectF ParentRect() const;

    GameObject& m_owner;
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{0, 0};
    Vec2 m_sizeDelta{100, 100};
    Vec2 m_localScale{1, 1};
    float m_rotationZ = 0;

    mutable std::uint64_t m_cachedVersion = ~std::uint64_t{0};
    mutable Affine2 m_cachedCanvasMatrix;

    static inline std::uint64_t s_layoutVersion = 0;
};

}  // namespace engine
