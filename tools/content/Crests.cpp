/*
 * Builds the list of crest designs as shapes, each a yes-or-no test on a point, with (0, 0) at the
 * crest's centre, y upwards and most drawings kept within a radius of 49.6. The helpers draw parts
 * around the origin or the y axis; AllCrests turns, moves, joins, clips and cuts them, and hands
 * each finished picture to one callback. That callback names a crest by its place in the list, and
 * AddMoreCrests then receives the same callback, so the second collection carries on the
 * numbering. The order of the calls is therefore part of the data: a crest put in anywhere but at
 * the end renames those after it.
 */
#include "Crests.h"

#include <cmath>
#include <cstdio>

#include "Motifs.h"

namespace content {

using namespace motifs;

namespace {

// A comma (tomoe): a round head at angle `at`, a tail that sweeps on counter-clockwise for `span`
// degrees, thinning to a point on the outer edge.
Shape Tomoe(double at, double span, double outer, double headDistance, double headRadius) {
    // Angles are in degrees counter-clockwise from the x axis, so a head at 90 stands straight
    // above the centre.
    const Shape head = Disc(headDistance * std::cos(Radians(at)), headDistance * std::sin(Radians(at)), headRadius);
    const Shape tail = [=](P p) {
        const double rho = std::sqrt(p.x * p.x + p.y * p.y);
        if (rho > outer) {
            return false;
        }
        // The angle is measured from the head and brought into 0 to 360. One fmod is not enough
        // because it keeps the sign of its input: with the head at 330, a point at -170 gives
        // -500, then -140, and only adding 360 makes it 220.
        double a = std::atan2(p.y, p.x) * 180.0 / kPi - at;
        a = std::fmod(std::fmod(a, 360.0) + 360.0, 360.0);
        if (a > span) {
            return false;
        }
        // t goes from 0 at the head to 1 at the tip, while the inner edge moves from the head's
        // innermost point out to the outer circle, so the thickness falls to nothing. For a head
        // 24.8 out with radius 18.352 and outer 49.6, inner starts at 6.448 and is 28.024 half way
        // along.
        const double t = a / span;
        const double inner = (headDistance - headRadius) + (outer - (headDistance - headRadius)) * t;
        return rho >= inner;
    };
    return head | tail;
}

// n commas in a circle of radius outer, separated by gaps.
Shape Tomoes(int n, double outer, double gap) {
    const double headDistance = n == 2 ? outer * 0.5 : outer * 0.5;
    // Two heads lie opposite each other, so taking half the gap off each radius leaves exactly the
    // gap between them: with outer 49.6 and gap 4.8 the centres are 49.6 apart and the radii are
    // 22.4 each.
    const double headRadius = n == 2 ? outer * 0.5 - gap / 2 : outer * 0.37;
    Shape all = Nothing();
    for (int i = 0; i < n; ++i) {
        const double at = 90 + 360.0 * i / n;
        // With three commas the next head is 120 degrees on, so a tail of 150 degrees runs past it
        // and needs the cut below.
        Shape comma = Tomoe(at, n == 2 ? 180 : 150, outer, headDistance, headRadius);
        // Each comma keeps clear of the next one's head.
        const double next = at + 360.0 / n;
        // The cut is made on this comma alone, before it joins the others; cutting the joined
        // shape would remove the next head as well.
        comma = comma - Disc(headDistance * std::cos(Radians(next)), headDistance * std::sin(Radians(next)),
                             headRadius + gap);
        all = all | comma;
    }
    return all;
}

// A hawk feather pointing up along the y axis: a long blade with white bands across it and a
// white shaft down its middle.
Shape Feather(double length, double width, int bands) {
    // The radius at which two equal circles cross at the blade's tips and leave it `width` wide on
    // each side of the axis. For length 94 and width 15 it is (2209 + 225) / 30 = 81.13, with tips
    // at y = -47 and 47. Width must not be 0.
    const double r = (length * length / 4 + width * width) / (2 * width);
    const Shape blade = Disc(width - r, 0, r) & Disc(r - width, 0, r);
    Shape gaps = Nothing();
    // Starts at 1 because 0 would fall on the tip: 5 bands over length 94 need four cuts, at y =
    // -28.2, -9.4, 9.4 and 28.2. Each cut turns about its own middle, so it stays centred on the
    // shaft, and is long enough to cross the whole blade when slanted.
    for (int i = 1; i < bands; ++i) {
        const double y = -length / 2 + length * i / bands;
        gaps = gaps | Rotate(Box(0, y, width * 2, 1.7), 22, 0, y);
    }
    // The shaft stops at 0.42 of the length each way, 39.48 of 47 for a 94 long feather, so both
    // tips stay solid.
    return blade - gaps - Box(0, 0, 1.1, length * 0.42);
}

// A ginkgo leaf with its stem at the origin, opening upwards: a fan of the given span between
// radius inner and outer, notched in the middle of its edge.
Shape Ginkgo(double inner, double outer, double span) {
    const Shape fan = (Disc(0, 0, outer) & Sector(0, 0, 90 - span / 2, span)) - Disc(0, 0, inner);
    // Centred on the fan's edge, so only the lower half of the lozenge bites into the leaf.
    const Shape notch = Lozenge(0, outer, outer * 0.07, outer * 0.22);
    // Runs 4 past the fan's inner edge so that stem and leaf join without a gap, and 8 below the
    // origin; a caller that wants the stem to start at the centre moves the leaf up by 8.
    const Shape stem = Capsule(0, -8, 0, inner + 4, 2.8);
    return (fan - notch) | stem;
}

// A pointed leaf (two arcs meeting) along the y axis from (0, 0) to (0, length).
Shape Leaf(double length, double width) {
    // The same arcs as in Feather, but centred at half the length, which puts the lower tip on the
    // origin so that leaves turned about the centre meet there.
    const double r = (length * length / 4 + width * width) / (2 * width);
    return Disc(width - r, length / 2, r) & Disc(r - width, length / 2, r);
}

// A petal of a bellflower: round, ending in a point.
Shape PointedPetal(double at, double distance, double size) {
    const Shape round = Disc(0, distance, size);
    // The point ends 1.5 sizes beyond the disc's centre: at distance 22 and size 19 it reaches
    // 50.5, where the disc alone ends at 41.
    const Shape point = Lozenge(0, distance + size * 0.55, size * 0.75, size * 0.95);
    // The petal is drawn pointing up, which is 90 degrees, so the turn needed is the difference
    // from 90.
    return Rotate(round | point, at - 90);
}

// A fan opening upwards from a pivot below the centre, cut into ribs.
Shape Fan(int ribs, double from, double span) {
    const double pivotY = -40;
    Shape leaf = (Disc(0, pivotY, 86) - Disc(0, pivotY, 40)) & Sector(0, pivotY, from, span);
    for (int i = 1; i < ribs; ++i) {
        // Cuts fall only between ribs: 5 ribs from 35 over 110 degrees are parted at 57, 79, 101
        // and 123. Each cut is 90 long to pass the leaf's edge at 86.
        const double a = Radians(from + span * i / ribs);
        leaf = leaf - Capsule(0, pivotY, 90 * std::cos(a), pivotY + 90 * std::sin(a), 1.2);
    }
    // The middle 40 percent of the span, 68 to 112 degrees for a fan from 35 over 110. It ends at
    // radius 40, where the leaf begins, and is joined after the cuts so they do not split it.
    const Shape handle = (Sector(0, pivotY, from + span * 0.30, span * 0.40) & Disc(0, pivotY, 40)) - Disc(0, pivotY, 6);
    return leaf | handle;
}

// A band of waves: crests at intervals along x.
Shape WaveBand(double y, double amplitude, double period, double thickness) {
    return [=](P p) {
        // Thickness counts up and down from the wave's middle line, so a value of 4.5 gives a band
        // 9 high, which looks thinner where the wave is steep.
        const double center = y + amplitude * std::sin(p.x * 2 * kPi / period);
        return std::abs(p.y - center) <= thickness;
    };
}

// A hexagon outline with its corners up and down.
Shape HexagonOutline(double cx, double cy, double r, double width) {
    // RegularPolygon takes the distance to the corners, while width is meant across a side; 1.1547
    // is 2 / sqrt(3), which converts one to the other. A width of 7.5 takes 8.66 off the corner
    // radius and so moves each side in by 7.5.
    return RegularPolygon(cx, cy, r, 6, 90) - RegularPolygon(cx, cy, r - width * 1.1547, 6, 90);
}

// The character one written with a brush across the crest at height y: a slanted head on the left, a
// stroke that rises a little and swells and thins as it goes, and a knob pressed down at its end.
Shape BrushBar(double y) {
    const Shape stroke = [=](P p) {
        // The stroke is cut off straight at both ends; the head and the knob cover those cuts.
        if (p.x < -44 || p.x > 40) {
            return false;
        }
        // The slope lifts the line by 4.2 from the left end to the right, and the sine adds a
        // slight bend.
        const double middle = y + 0.05 * p.x + 1.6 * std::sin(p.x * kPi / 28);
        // Half the stroke's thickness: 4.8 in the middle, growing to 7.2 at the left end.
        const double half = 6 - 1.2 * std::cos(p.x * kPi / 44);
        return std::abs(p.y - middle) <= half;
    };
    const Shape head = Polygon({{-47, y + 2}, {-40, y + 9}, {-34, y + 5}, {-36, y - 5}, {-44, y - 6}});
    const Shape knob = Disc(39, y + 2.5, 7.5) | Polygon({{30, y + 7}, {44, y + 9}, {47, y}, {40, y - 6}});
    return stroke | head | knob;
}

// A square turned by degrees.
Shape Square(double cx, double cy, double half, double degrees = 0) {
    // `half` is half the side, so a square turned by 45 degrees reaches about 1.414 times as far:
    // 21.9 for 15.5.
    return Rotate(Box(cx, cy, half, half), degrees, cx, cy);
}

// Four heart-shaped petals on the diagonals round a small diamond.
Shape FlowerDiamond() {
        Shape petals = Nothing();
        for (int i = 0; i < 4; ++i) {
            // Drawn pointing up: two discs for the lobes, a lozenge narrowing towards the centre,
            // and a disc cut from the top for the notch.
            const Shape petal = (Disc(-7, 24, 12) | Disc(7, 24, 12) | Lozenge(0, 13, 13, 17)) - Disc(0, 36, 5);
            petals = petals | Rotate(petal, 90.0 * i);
        }
        // The turns by 90 degrees put the petals on the axes, so the two bars at 45 degrees part
        // them. The middle dot is joined last, or the cuts would remove it.
        return (petals - Lozenge(0, 0, 7, 7) - Rotate(Box(0, 0, 1.8, 60), 45) - Rotate(Box(0, 0, 1.8, 60), -45)) | Disc(0, 0, 3);
    }

}  // namespace

std::vector<CrestDesign> AllCrests() {
    std::vector<CrestDesign> crests;
    // Holds a reference to the local list, so it may be called only while this function runs.
    const CrestAdder add = [&](const Names& names, Shape picture) {
        char name[16];
        // The number is taken before the crest is stored, hence the + 1: the first is k001. Three
        // digits are a minimum, not a limit.
        std::snprintf(name, sizeof name, "k%03d", static_cast<int>(crests.size()) + 1);
        crests.push_back({name, names.jpn, names.eng, names.chn, names.kor, std::move(picture)});
    };

    // Bars in a ring: plain rings, each crest's its own width.
    add({"丸に一つ引", "One Bar in a Circle", "圆中一引", "원 안의 한 줄"}, OuterRing(8) | (Box(0, 0, 45, 8) & Inside(8)));
    // The bars are drawn too long and clipped by Inside, so its number has to follow that of
    // OuterRing. Centres at 13 and -13 with half height 7 leave 12 of white between the bars.
    add({"丸に二つ引", "Two Bars in a Circle", "圆中二引", "원 안의 두 줄"}, OuterRing(8.5) | Kage((Box(0, 13, 45, 7) | Box(0, -13, 45, 7)) & Inside(8.5)));
    add({"丸に三つ引", "Three Bars in a Circle", "圆中三引", "원 안의 세 줄"}, OuterRing(10) | Kage((Box(0, 19, 45, 6) | Box(0, 0, 45, 6) | Box(0, -19, 45, 6)) & Inside(10, 3)));

    // Rings and circles.
    add({"蛇の目", "Snake's Eye", "蛇目", "뱀눈"}, Bordered(Ring(0, 0, 49.6, 29), 4.5, 2.5));
    add({"二重輪", "Double Ring", "双重环", "겹고리"}, Ring(0, 0, 49.6, 42) | Ring(0, 0, 34, 26));
    add({"丸に日足", "Sun Rays in a Circle", "圆中日芒", "원 안의 햇살"}, OuterRing(5.5) | Disc(0, 0, 14) |
                        (Around(Polygon({{-4.5, 18}, {4.5, 18}, {1.8, 39}, {-1.8, 39}}), 12, 0) & Inside(5.5, 2.5)));
    // The second disc is offset up and to the right and breaks through the first one's edge there,
    // which opens the crescent; the star lies wholly inside that cut.
    add({"月に星", "Moon and Star", "月与星", "달과 별"}, Kage((Disc(0, 0, 48) - Disc(13, 9, 41)) | Disc(18, 12, 11)));
    add({"九曜", "Nine Planets", "九曜", "구요"}, Kage(Disc(0, 0, 15) | Around(Disc(0, 35, 13.2), 8, 0)));
    // Six discs round a centre are as far from each other as from it, 33.5, so radius 15.2 leaves
    // 3.1 between neighbours.
    add({"七曜", "Seven Planets", "七曜", "칠요"}, Kage(Disc(0, 0, 16.5) | Around(Disc(0, 33.5, 15.2), 6, 0)));
    add({"一文字に三つ星", "Bar over Three Stars", "一字三星", "한 일 자와 세 별"}, BrushBar(33) | Bordered(Disc(0, 1, 16) | Disc(-19.5, -31, 16) | Disc(19.5, -31, 16), 4, 2.5));
    add({"丸に三つ星", "Three Stars in a Circle", "圆中三星", "원 안의 세 별"}, OuterRing(6.5) | Kage(Disc(0, 14, 14) | Disc(-16, -13, 14) | Disc(16, -13, 14)));

    // Commas.
    add({"三つ巴", "Three Commas", "三巴", "세 소용돌이"}, Kage(Tomoes(3, 49.6, 4.8)));
    add({"二つ巴", "Two Commas", "二巴", "두 소용돌이"}, Kage(Tomoes(2, 49.6, 4.8)));
    add({"丸に三つ巴", "Three Commas in a Circle", "圆中三巴", "원 안의 세 소용돌이"}, OuterRing(7) | Bordered(Tomoes(3, 38.5, 4.2), 4, 2.4));
    add({"丸に二つ巴", "Two Commas in a Circle", "圆中二巴", "원 안의 두 소용돌이"}, OuterRing(5) | Kage(Tomoes(2, 40.5, 4.2)));

    // Flowers.
    add({"梅鉢", "Plum Bowl", "梅钵", "매화 사발"}, Kage(Around(Disc(0, 30, 16.5), 5, 0) | Disc(0, 0, 8.5)));
    add({"丸に梅鉢", "Plum Bowl in a Circle", "圆中梅钵", "원 안의 매화 사발"}, OuterRing(6) | Kage(Around(Disc(0, 23.5, 13.5), 5, 0) | Disc(0, 0, 6.5)));
    // Five petals are 72 degrees apart; starting the stamens at 36 sets them between the petals.
    add({"梅", "Plum Blossom", "梅花", "매화"}, Kage(Around(Disc(0, 27, 20.5), 5, 0) - Disc(0, 0, 11)) |
                  Around(Capsule(0, 0, 0, 7, 1.8), 5, 36) | Disc(0, 0, 4));
    // The lambda is called on the spot, which lets a picture that needs several steps be passed as
    // one argument.
    add({"桔梗", "Bellflower", "桔梗", "도라지꽃"}, Kage([] {
        Shape petals = Nothing();
        for (int i = 0; i < 5; ++i) {
            petals = petals | PointedPetal(90 + 72.0 * i, 22, 19);
        }
        const Shape gaps = Around(Capsule(0, 0, 0, 60, 1.4), 5, 36);
        return ((petals - gaps) - RegularPolygon(0, 0, 9, 5, 90 + 36)) | Disc(0, 0, 3);
    }()));
    add({"六つ花", "Six Petals", "六瓣花", "여섯 꽃잎"}, Kage(Around(Ellipse(0, 26, 12.5, 21.5), 6, 0) - Disc(0, 0, 7)) | Disc(0, 0, 3.5));
    add({"木瓜", "Quince", "木瓜", "모과"}, [] {
        const Shape lobes = Around(Disc(0, 22, 25), 4, 45);
        // Taking a smaller copy about the centre from the shape leaves an outline that follows the
        // lobes. Its thickness is a share of the distance from the centre: 0.2 of 47 is 9.4 at a
        // lobe's tip, and less where lobes meet.
        const Shape outline = lobes - Scale(lobes, 0.8);
        const Shape flower = Kage(Around(Disc(0, 8, 7), 4, 45) | Disc(0, 0, 5.5), 3.5);
        return outline | flower;
    }());
    add({"五瓜", "Five-Lobed Quince", "五瓜", "다섯 모과"}, Kage([] {
        const Shape lobes = Around(Disc(0, 24, 23.5), 5, 0);
        const Shape outline = lobes - Scale(lobes, 0.76);
        return outline | Around(Disc(0, 9, 6.5), 5, 36) | Disc(0, 0, 5.5);
    }()));

    // Lozenges.
    add({"菱", "Diamond", "菱", "마름모"}, [] {
        // Bands measured as shares of the outer lozenge: ink, a fine white line, ink, the hole.
        const auto band = [](double from, double to) { return Lozenge(0, 0, 49 * from, 33 * from) - Lozenge(0, 0, 49 * to, 33 * to); };
        return band(1, 0.85) | band(0.77, 0.55);
    }());
    add({"三つ盛り菱", "Three Stacked Diamonds", "三叠菱", "세 겹 마름모"}, Kage(Lozenge(0, 22, 25, 17) | Lozenge(-24, -14, 25, 17) | Lozenge(24, -14, 25, 17)));
    // The cross cuts the lozenge in four and the band between 0.86 and 0.785 engraves a white
    // line. The small lozenge is joined last because the cross would cut it too.
    add({"四つ割菱", "Quartered Diamond", "四分菱", "네 쪽 마름모"}, (Lozenge(0, 0, 49, 35) - Box(0, 0, 2.6, 50) - Box(0, 0, 50, 2.6) -
                                                                      (Lozenge(0, 0, 49 * 0.86, 35 * 0.86) - Lozenge(0, 0, 49 * 0.785, 35 * 0.785))) |
                                                                         Lozenge(0, 0, 6, 4.5));
    add({"松皮菱", "Pine-Bark Diamond", "松皮菱", "소나무 껍질 마름모"}, [] {
        const Shape middle = Lozenge(0, 0, 49, 24);
        const Shape top = Lozenge(0, 16, 29, 19);
        const Shape bottom = Lozenge(0, -16, 29, 19);
        // The holes are taken from the three lozenges once joined; cut one by one, they would be
        // filled again where the lozenges overlap.
        return (middle | top | bottom) - (Lozenge(0, 0, 28, 12) | Lozenge(0, 15, 14, 8) | Lozenge(0, -15, 14, 8));
    }());
    add({"花菱", "Flower Diamond", "花菱", "꽃마름모"}, Kage(Scale(FlowerDiamond(), 1.25)));

    // Hexagons.
    add({"亀甲", "Tortoise Shell", "龟甲", "거북 등"}, Kage(HexagonOutline(0, 0, 49.6, 7.5) | RegularPolygon(0, 0, 19, 6, 90)));
    // The places follow from the radius 27: half a hexagon's width is 27 * 0.866 = 23.383 and rows
    // are 1.5 * 27 = 40.5 apart, so the three share edges exactly. A new radius needs new places.
    add({"三つ盛亀甲", "Three Tortoise Shells", "三叠龟甲", "세 거북 등"},
        HexagonOutline(0, 20.25, 27, 5.5) | HexagonOutline(-23.383, -20.25, 27, 5.5) |
            HexagonOutline(23.383, -20.25, 27, 5.5));
    add({"二重亀甲に花菱", "Flower Diamond in a Double Tortoise Shell", "双重龟甲花菱", "겹 거북 등 안의 꽃마름모"},
        HexagonOutline(0, 0, 49.6, 6) | HexagonOutline(0, 0, 38, 4.5) | Kage(Scale(FlowerDiamond(), 0.66), 3.5));
    add({"亀甲に三つ引", "Three Bars in a Tortoise Shell", "龟甲三引", "거북 등 안의 세 줄"}, HexagonOutline(0, 0, 49.6, 7) |
                            ((Box(0, 16, 40, 5) | Box(0, 0, 40, 5) | Box(0, -16, 40, 5)) &
                             RegularPolygon(0, 0, 36, 6, 90)));

    // Interlocking rings.
    add({"輪違い", "Linked Rings", "连环", "엇걸린 고리"}, Kage(Ring(-16, 0, 33, 22) | Ring(16, 0, 33, 22)));
    add({"三つ輪違い", "Three Linked Rings", "三连环", "세 엇걸린 고리"}, Ring(0, 15, 27, 20) | Ring(-17, -14, 27, 20) | Ring(17, -14, 27, 20));

    // Crosses and square eyes.
    add({"丸に十字", "Cross in a Circle", "圆中十字", "원 안의 십자"}, OuterRing(8.25) | Kage((Box(0, 0, 8, 45) | Box(0, 0, 45, 8)) & Inside(8.25)) | Disc(0, 0, 4.5));
    // The disc of 12 widens the hole at the crossing, so the small ring of radius 8 stands in it
    // with 4 of white around.
    add({"石持ち地抜き十字", "Cross Cut from a Disc", "圆石白十字", "원판에 뚫은 십자"}, Kage(Disc(0, 0, 49.6) - (Capsule(0, -33, 0, 33, 7.5) | Capsule(-33, 0, 33, 0, 7.5) | Disc(0, 0, 12))) |
                                                                                        Ring(0, 0, 8, 4));
    // Neighbouring centres are 33.94 apart and the facing sides 15.5 from each, which leaves a gap
    // of 2.94.
    add({"隅立て四つ目", "Four Squares on Point", "角立四目", "세운 네 눈"}, Kage(Square(0, 24, 15.5, 45) | Square(0, -24, 15.5, 45) | Square(24, 0, 15.5, 45) |
                            Square(-24, 0, 15.5, 45), 5));
    add({"捻じ四つ目", "Twisted Four Squares", "扭四目", "비튼 네 눈"}, [] {
        Shape squares = Nothing();
        for (const P c : {P{-21, 21}, P{21, 21}, P{-21, -21}, P{21, -21}}) {
            // Kage is applied to each square by itself, before they are joined.
            squares = squares | Kage(Square(c.x, c.y, 17, 22) - Square(c.x, c.y, 6, 22));
        }
        return squares;
    }());
    add({"丸に隅立て四つ目", "Four Squares on Point in a Circle", "圆中角立四目", "원 안의 세운 네 눈"},
        OuterRing(7.25) | Kage(Square(0, 19, 12.5, 45) | Square(0, -19, 12.5, 45) | Square(19, 0, 12.5, 45) | Square(-19, 0, 12.5, 45)));
    add({"四つ目結", "Four Tied Squares", "四目结", "네 눈 매듭"}, [] {
        Shape eyes = Nothing();
        for (const P c : {P{0, 24}, P{0, -24}, P{24, 0}, P{-24, 0}}) {
            eyes = eyes | (Square(c.x, c.y, 16, 45) - Square(c.x, c.y, 6.5, 45));
        }
        return eyes;
    }());
    add({"隅立て井桁", "Well Frame on Point", "角立井桁", "세운 우물 틀"},
        Kage(Rotate(Box(-13, 0, 6.5, 40) | Box(13, 0, 6.5, 40) | Box(0, -13, 40, 6.5) | Box(0, 13, 40, 6.5), 45)));
    add({"丸に井桁", "Well Frame in a Circle", "圆中井桁", "원 안의 우물 틀"}, OuterRing(4.5) | Kage((Box(-12, 0, 6, 45) | Box(12, 0, 6, 45) | Box(0, -12, 45, 6) |
                                   Box(0, 12, 45, 6)) &
                                  Inside(4.5)));

    // Fans, waves, feathers, leaves.
    add({"扇", "Folding Fan", "扇", "부채"}, Kage(Fan(5, 35, 110)));
    // The hole is wider than the sun put back into it, leaving a white ring 4.5 wide.
    add({"日の丸扇", "Rising-Sun Fan", "日丸扇", "해 부채"}, Kage(Fan(7, 28, 124) - Disc(0, 18, 13)) | Disc(0, 18, 8.5));
    add({"青海波", "Blue Sea Waves", "青海波", "청해파"}, [] {
        Shape waves = Nothing();
        for (const P c : {P{-26, -14}, P{26, -14}, P{0, -38}}) {
            Shape set = Nothing();
            // Gives three rings, from 27, 18 and 9, each 4.5 thick with 4.5 of white inside it.
            for (double r = 27; r > 4; r -= 9) {
                set = set | Ring(c.x, c.y, r, r - 4.5);
            }
            // The box reaches from the centre's height to 28 above it, so only the upper half of
            // the rings is kept.
            waves = waves | (Move(set, 0, 0) & Box(c.x, c.y + 14, 28, 14));
        }
        Shape top = Nothing();
        for (double r = 27; r > 4; r -= 9) {
            top = top | Ring(0, 10, r, r - 4.5);
        }
        // The top wave's box is cleared before the wave is drawn, so it lies in front of the two
        // beside it, which rise 3 into that box.
        waves = (waves - Box(0, 10 + 14, 28, 14)) | (top & Box(0, 10 + 14, 28, 14));
        return waves & Disc(0, 0, 49.6);
    }());
    add({"丸に波", "Waves in a Circle", "圆中波", "원 안의 물결"}, OuterRing(5.75) | ((WaveBand(14, 5, 30, 4.5) | WaveBand(-6, 5, 30, 4.5) | WaveBand(-26, 5, 30, 4.5)) &
                                  Inside(5.75)));
    {
        // Two hawk feathers side by side, their white bands slanting.
        const Shape pair = Move(Feather(94, 15, 5), -18, 0) | Move(MirrorX(Feather(94, 15, 5)), 18, 0);
        add({"並び鷹の羽", "Two Hawk Feathers", "并列鹰羽", "나란한 매 깃"}, pair);
        // Scaling shrinks the white bands with the feathers: their half thickness of 1.7 becomes
        // 1.29.
        add({"丸に並び鷹の羽", "Two Hawk Feathers in a Circle", "圆中并列鹰羽", "원 안의 나란한 매 깃"}, OuterRing(6.25) | (Scale(pair, 0.76) & Inside(6.25)));
    }
    // Moving the leaf up by 8 brings the foot of its stem to the centre, and its edge from 41 to
    // 49.
    add({"三つ銀杏", "Three Ginkgo Leaves", "三银杏", "세 은행잎"}, Kage(Around(Move(Ginkgo(5, 41, 98), 0, 8), 3, 0) | Disc(0, 0, 5)));
    add({"三つ葉", "Three Leaves", "三叶", "세 잎"}, Kage(Around(Leaf(44, 17), 3, 0) | Disc(0, 0, 6)) | Around(Capsule(0, 4, 0, 36, 1.8), 3, 0));
    add({"丸に三つ葉", "Three Leaves in a Circle", "圆中三叶", "원 안의 세 잎"}, OuterRing(6.75) | Kage(Scale(Around(Leaf(42, 15), 3, 0), 0.85)));
    add({"三つ鱗", "Three Scales", "三鳞", "세 비늘"}, [] {
        // Each scale with a fine white triangle engraved inside it.
        const auto scale = [](P a, P b, P c) {
            const P m{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
            // Moves a corner towards the triangle's centre of gravity m, keeping the share k of
            // its distance, so the inner triangles have sides parallel to the outer one.
            const auto towards = [&](P p, double k) { return P{m.x + (p.x - m.x) * k, m.y + (p.y - m.y) * k}; };
            return Triangle(a, b, c) - (Triangle(towards(a, 0.74), towards(b, 0.74), towards(c, 0.74)) -
                                        Triangle(towards(a, 0.6), towards(b, 0.6), towards(c, 0.6)));
        };
        // The upper scale's base is 4 above the lower tips, and the lower two are 2 apart, so the
        // three never touch.
        return scale({0, 46}, {-24, 4}, {24, 4}) | scale({-25, 0}, {-49, -42}, {-1, -42}) | scale({25, 0}, {1, -42}, {49, -42});
    }());
    add({"籠目", "Basket Weave", "笼目", "바구니 눈"}, [] {
        // Two triangles woven: at each crossing one band passes over the other, which breaks off with a
        // gap each side, the two taking turns round the star.
        const Shape up = RegularPolygon(0, 0, 48, 3, 90) - RegularPolygon(0, 0, 36, 3, 90);
        const Shape down = RegularPolygon(0, 0, 48, 3, -90) - RegularPolygon(0, 0, 36, 3, -90);
        // The margin on both sides of the band, without the band itself. A triangle's sides are
        // half as far from the centre as its corners, so 4.5 more radius gives a margin of 2.25.
        const Shape upGap = RegularPolygon(0, 0, 52.5, 3, 90) - RegularPolygon(0, 0, 31.5, 3, 90) - up;
        const Shape downGap = RegularPolygon(0, 0, 52.5, 3, -90) - RegularPolygon(0, 0, 31.5, 3, -90) - down;
        // The bands cross at 0, 60, 120 degrees and so on. Each sector is centred on one crossing,
        // and even and odd ones go to different triangles, which makes the weave alternate.
        Shape upOver = Nothing(), downOver = Nothing();
        for (int k = 0; k < 6; ++k) {
            (k % 2 == 0 ? upOver : downOver) = (k % 2 == 0 ? upOver : downOver) | Sector(0, 0, 60.0 * k - 30, 60);
        }
        // A band is broken only by the margin of the other, and only in the sectors where the
        // other lies on top.
        const Shape woven = (up - (downGap & downOver)) | (down - (upGap & upOver));
        const Shape middle = (RegularPolygon(0, 0, 36, 3, 90) & RegularPolygon(0, 0, 36, 3, -90)) - RegularPolygon(0, 0, 24, 6, 90);
        return woven | (middle - RegularPolygon(0, 0, 33, 6, 90)) | (middle & RegularPolygon(0, 0, 29, 6, 90));
    }());
    add({"雪", "Snowflake", "雪", "눈송이"}, [] {
        const Shape arm = Capsule(0, 0, 0, 44, 3.4) | Capsule(0, 27, 11, 36, 2.7) | Capsule(0, 27, -11, 36, 2.7) |
                          Capsule(0, 13, 9, 20, 2.5) | Capsule(0, 13, -9, 20, 2.5);
        // All arms start at the centre, so the hole has to be cut after they are joined. The start
        // angle of 8 tilts the whole flake off the vertical.
        return (Around(arm, 6, 8) | Disc(0, 0, 9)) - Disc(0, 0, 4);
    }());
    add({"源氏車", "Genji Cart Wheel", "源氏车", "겐지 수레바퀴"}, [] {
        const Shape rim = Kage(Ring(0, 0, 49.6, 39));
        const Shape hub = Kage(Ring(0, 0, 16.5, 6));
        // The spokes run from 14 to 42, into the hub (16.5) and the rim (39), so no gap shows at
        // either end.
        const Shape spokes = Around(Box(0, 28, 3.2, 14), 8, 0);
        // Sixteen teeth are 22.5 degrees apart; starting at 11.25 puts a spoke's direction midway
        // between two teeth.
        const Shape teeth = Around(Box(0, 42, 5, 6) & Disc(0, 0, 49.6), 16, 11.25) - Disc(0, 0, 41);
        return rim | hub | spokes | teeth;
    }());
    add({"矢車", "Arrow Wheel", "箭车", "화살 바퀴"}, [] {
        const Shape vane = Polygon({{-2.2, 10}, {-11, 46}, {0, 40}, {11, 46}, {2.2, 10}});
        return Kage(Around(vane, 8, 0)) | Ring(0, 0, 9, 4);
    }());

    // Has to come after the last crest above, since the second collection's key names go on from
    // the count reached here.
    AddMoreCrests(add);
    return crests;
}

}  // namespace content
