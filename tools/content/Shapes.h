#pragma once

#include <cmath>
#include <functional>
#include <vector>

// Pictures as regions of the plane: a shape says whether a point belongs to it. Crests are drawn
// in a square of side 100 centred on the origin, x right and y up.
namespace content::shapes {

struct P {
    double x;
    double y;
};

using Shape = std::function<bool(P)>;

constexpr double kPi = 3.14159265358979323846;
inline double Radians(double degrees) { return degrees * kPi / 180.0; }

inline Shape operator|(Shape a, Shape b) {
    return [a, b](P p) { return a(p) || b(p); };
}
inline Shape operator&(Shape a, Shape b) {
    return [a, b](P p) { return a(p) && b(p); };
}
inline Shape operator-(Shape a, Shape b) {
    return [a, b](P p) { return a(p) && !b(p); };
}
inline Shape Nothing() {
    return [](P) { return false; };
}
inline Shape Everything() {
    return [](P) { return true; };
}

inline Shape Disc(double cx, double cy, double r) {
    return [=](P p) { return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r; };
}
inline Shape Ring(double cx, double cy, double outer, double inner) { return Disc(cx, cy, outer) - Disc(cx, cy, inner); }
inline Shape Box(double cx, double cy, double halfWidth, double halfHeight) {
    return [=](P p) { return std::abs(p.x - cx) <= halfWidth && std::abs(p.y - cy) <= halfHeight; };
}
inline Shape Ellipse(double cx, double cy, double a, double b) {
    return [=](P p) { return ((p.x - cx) * (p.x - cx)) / (a * a) + ((p.y - cy) * (p.y - cy)) / (b * b) <= 1; };
}
inline Shape Lozenge(double cx, double cy, double a, double b) {
    return [=](P p) { return std::abs(p.x - cx) / a + std::abs(p.y - cy) / b <= 1; };
}
// Points within r of the segment from (ax, ay) to (bx, by).
inline Shape Capsule(double ax, double ay, double bx, double by, double r) {
    return [=](P p) {
        const double dx = bx - ax, dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        double t = len2 == 0 ? 0 : ((p.x - ax) * dx + (p.y - ay) * dy) / len2;
        t = std::fmax(0, std::fmin(1, t));
        const double ex = p.x - (ax + t * dx), ey = p.y - (ay + t * dy);
        return ex * ex + ey * ey <= r * r;
    };
}
// Points on the side of the line through (ax, ay) and (bx, by) to its left.
inline Shape LeftOf(double ax, double ay, double bx, double by) {
    return [=](P p) { return (bx - ax) * (p.y - ay) - (by - ay) * (p.x - ax) >= 0; };
}
// A polygon, by the even-odd rule.
inline Shape Polygon(std::vector<P> points) {
    return [points](P p) {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const P& a = points[i];
            const P& b = points[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    };
}
// A regular polygon of n corners at radius r, the first corner at angle degrees.
inline std::vector<P> RegularPoints(double cx, double cy, double r, int n, double degrees) {
    std::vector<P> points;
    for (int i = 0; i < n; ++i) {
        const double a = Radians(degrees + 360.0 * i / n);
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}
inline Shape RegularPolygon(double cx, double cy, double r, int n, double degrees) {
    return Polygon(RegularPoints(cx, cy, r, n, degrees));
}
// Points whose direction from (cx, cy) lies within [from, from + span] degrees, counter-clockwise.
inline Shape Sector(double cx, double cy, double from, double span) {
    return [=](P p) {
        double a = std::atan2(p.y - cy, p.x - cx) * 180.0 / kPi - from;
        a = std::fmod(std::fmod(a, 360.0) + 360.0, 360.0);
        return a <= span;
    };
}

inline Shape Rotate(Shape s, double degrees, double cx = 0, double cy = 0) {
    const double c = std::cos(Radians(-degrees)), sn = std::sin(Radians(-degrees));
    return [=](P p) {
        const double x = p.x - cx, y = p.y - cy;
        return s({cx + x * c - y * sn, cy + x * sn + y * c});
    };
}
inline Shape Move(Shape s, double dx, double dy) {
    return [=](P p) { return s({p.x - dx, p.y - dy}); };
}
inline Shape Scale(Shape s, double k) {
    return [=](P p) { return s({p.x / k, p.y / k}); };
}
inline Shape MirrorX(Shape s) {
    return [=](P p) { return s({-p.x, p.y}); };
}
// n copies of a shape turned evenly about the origin.
inline Shape Around(Shape s, int n, double offsetDegrees = 0) {
    Shape all = Nothing();
    for (int i = 0; i < n; ++i) {
        all = all | Rotate(s, offsetDegrees + 360.0 * i / n);
    }
    return all;
}

}  // namespace content::shapes
