#pragma once

#include <cmath>
#include <initializer_list>

#include "Shapes.h"

// Pieces the figurative crests are drawn from: frames, strokes, arcs, leaves, birds' parts.
namespace content::motifs {

using namespace shapes;

// The outer ring most crests sit in, and what fits inside it with a gap. Crests vary its width, so
// that no two play the same stages of it.
inline Shape OuterRing(double width = 6) { return Ring(0, 0, 49.6, 49.6 - width); }
inline Shape Inside(double width = 6, double gap = 3.5) { return Disc(0, 0, 49.6 - width - gap); }

// A square of half side `half` with its corners cut by `cut` along the diagonals.
inline Shape CutCornerSquare(double half, double cut) {
    return [=](P p) { return std::abs(p.x) <= half && std::abs(p.y) <= half && std::abs(p.x) + std::abs(p.y) <= 2 * half - cut; };
}

// A band of `width` along the circle of radius r about (cx, cy), from `from` degrees
// counter-clockwise for `span` degrees, with round ends.
inline Shape Arc(double cx, double cy, double r, double width, double from, double span) {
    const double a = Radians(from), b = Radians(from + span);
    return (Ring(cx, cy, r + width / 2, r - width / 2) & Sector(cx, cy, from, span)) |
           Disc(cx + r * std::cos(a), cy + r * std::sin(a), width / 2) |
           Disc(cx + r * std::cos(b), cy + r * std::sin(b), width / 2);
}

// A stroke through the points, of width w, with round joints: a character's brush line.
inline Shape Stroke(std::initializer_list<P> points, double w) {
    Shape all = Nothing();
    const P* previous = nullptr;
    for (const P& p : points) {
        if (previous != nullptr) {
            all = all | Capsule(previous->x, previous->y, p.x, p.y, w / 2);
        }
        previous = &p;
    }
    return all;
}

// A pointed leaf from a to b, `width` at its widest.
inline Shape LeafBetween(P a, P b, double width) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double r = (length * length / 4 + width * width / 4) / width;
    const double half = width / 2;
    const Shape upright = Disc(half - r, length / 2, r) & Disc(r - half, length / 2, r);
    const double degrees = std::atan2(dy, dx) * 180.0 / kPi - 90;
    return Move(Rotate(upright, degrees), a.x, a.y);
}

// A leaf from a to b with its middle vein cut out.
inline Shape VeinedLeaf(P a, P b, double width, double vein = 1.2) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return LeafBetween(a, b, width) - Capsule(a.x + dx * 0.12, a.y + dy * 0.12, a.x + dx * 0.8, a.y + dy * 0.8, vein);
}

// A rounded triangle's point: the region of the plane inside all three half-planes of a triangle.
inline Shape Triangle(P a, P b, P c) { return Polygon({a, b, c}); }

// A scalloped disc: n round bumps on a circle of radius r.
inline Shape Scalloped(double cx, double cy, double r, int n, double bump, double degrees = 90) {
    Shape all = Disc(cx, cy, r);
    for (int i = 0; i < n; ++i) {
        const double a = Radians(degrees + 360.0 * i / n);
        all = all | Disc(cx + r * std::cos(a), cy + r * std::sin(a), bump);
    }
    return all;
}

// The points of a shape at least d inside its edge: sampled in 24 directions at d and at half d, so
// a gap narrower than d is not stepped over.
inline Shape Inset(Shape s, double d) {
    return [=](P p) {
        if (!s(p)) {
            return false;
        }
        for (const double r : {d, d / 2}) {
            for (int i = 0; i < 24; ++i) {
                const double a = 2 * kPi * i / 24;
                if (!s({p.x + r * std::cos(a), p.y + r * std::sin(a)})) {
                    return false;
                }
            }
        }
        return true;
    };
}

// A shape drawn as its outline of width w only.
inline Shape Outlined(Shape s, double w) { return s - Inset(s, w); }

// A crest drawn in outline (kage): its shapes as lines 4 wide, parts thinner than 8 staying whole. It
// keeps the crest's form and gives the player lines to work out where a solid drawing would give
// masses that the first rows and columns decide at once.
inline Shape Kage(Shape s, double w = 4) { return Outlined(std::move(s), w); }

// A frame and a motif shrunk by `scale` into the room it leaves, the motif solid or in outline.
enum class Frame { Circle, CutCorner, Diamond, Hexagon };
enum class Drawn { Solid, Kage };
inline Shape Framed(Frame frame, Shape shape, double scale, double width = 6, Drawn drawn = Drawn::Solid) {
    const Shape motif = drawn == Drawn::Kage ? Kage(Scale(shape, scale), 4) : Scale(shape, scale);
    switch (frame) {
        case Frame::Circle:
            return OuterRing(width) | (motif & Inside(width));
        case Frame::CutCorner: {
            const Shape outer = CutCornerSquare(49.6, 16);
            const Shape inner = CutCornerSquare(49.6 - width, 16 + width * 0.83);
            const Shape room = CutCornerSquare(49.6 - width - 3.5, 16 + (width + 3.5) * 0.83);
            return (outer - inner) | (motif & room);
        }
        case Frame::Diamond: {
            const Shape outer = Lozenge(0, 0, 49.6, 49.6);
            const Shape inner = Lozenge(0, 0, 49.6 - width * 1.414, 49.6 - width * 1.414);
            const Shape room = Lozenge(0, 0, 49.6 - (width + 3.5) * 1.414, 49.6 - (width + 3.5) * 1.414);
            return (outer - inner) | (motif & room);
        }
        case Frame::Hexagon: {
            const Shape outer = RegularPolygon(0, 0, 49.6, 6, 90);
            const Shape inner = RegularPolygon(0, 0, 49.6 - width * 1.1547, 6, 90);
            const Shape room = RegularPolygon(0, 0, 49.6 - (width + 3.5) * 1.1547, 6, 90);
            return (outer - inner) | (motif & room);
        }
    }
    return motif;
}

// A shape with a fine white line of width w engraved `at` inside its edge, the way a bordered crest
// is drawn.
inline Shape Bordered(Shape s, double at = 3, double w = 1.6) { return s - (Inset(s, at) - Inset(s, at + w)); }

// Two fine lines inside the edge, both measured from it.
inline Shape TwiceBordered(Shape s) { return s - (Inset(s, 3) - Inset(s, 4.6)) - (Inset(s, 6.6) - Inset(s, 8.2)); }

}  // namespace content::motifs
