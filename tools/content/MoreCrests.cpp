// The crests added with the second collection: figures seen from the side, birds, insects, objects,
// characters and the classic frames round them; most of them not the same under a turn or mirror.

#include "Crests.h"
#include "Motifs.h"

namespace content {

using namespace motifs;

namespace {

// A single comma: a round head and a tail that sweeps round it, thinning, for `span` degrees.
Shape OneTomoe(double outer, double headRadius, double span, double at = 100) {
    const double headDistance = outer - headRadius;
    const Shape head = Disc(headDistance * std::cos(Radians(at)), headDistance * std::sin(Radians(at)), headRadius);
    const Shape tail = [=](P p) {
        const double rho = std::sqrt(p.x * p.x + p.y * p.y);
        double a = std::atan2(p.y, p.x) * 180.0 / kPi - at;
        a = std::fmod(std::fmod(a, 360.0) + 360.0, 360.0);
        if (a > span || rho > outer) {
            return false;
        }
        const double t = a / span;
        const double inner = (headDistance - headRadius) * (1 - t) + (outer - 1.5) * t;
        return rho >= inner * (1 - 0.35 * std::sin(t * kPi) * (1 - t));
    };
    return head | tail;
}

// A plover in flight seen from the side, facing left: a round body, a small head and beak, a
// swept wing and a forked tail.
Shape Plover() {
    const Shape body = Ellipse(2, -4, 24, 17);
    const Shape head = Disc(-22, 12, 10.5);
    const Shape beak = Triangle({-31, 15}, {-44, 10}, {-31, 8});
    const Shape wing = Polygon({{-4, 6}, {14, 42}, {22, 40}, {16, 8}});
    const Shape tail = Polygon({{20, -6}, {46, 4}, {38, -8}, {46, -18}, {18, -16}});
    const Shape eye = Disc(-24, 14, 2.4);
    const Shape legs = Stroke({{-4, -20}, {-10, -36}}, 3) | Stroke({{6, -20}, {4, -36}}, 3);
    return (body | head | beak | wing | tail | legs) - eye - Arc(2, -4, 14, 2.2, 200, 120);
}

// A swallowtail butterfly seen from the side, wings raised, facing left.
Shape Swallowtail() {
    const Shape forewing = LeafBetween({-2, -4}, {-30, 44}, 30) | LeafBetween({-2, -4}, {10, 46}, 26);
    const Shape hindwing = LeafBetween({0, -8}, {34, -30}, 24) | Capsule(26, -26, 40, -44, 3.5);
    const Shape body = Capsule(-14, -16, 8, 4, 4.5);
    const Shape head = Disc(-18, -20, 5.5);
    const Shape antennae = Stroke({{-20, -22}, {-38, -12}, {-44, -2}}, 2.4) | Stroke({{-22, -20}, {-36, -30}}, 2.4);
    const Shape veins = Capsule(-4, 0, -22, 32, 1.2) | Capsule(0, 0, 6, 34, 1.2) | Capsule(4, -8, 26, -22, 1.2);
    const Shape spots = Disc(-16, 22, 3.2) | Disc(4, 26, 3) | Disc(18, -18, 2.8);
    return ((forewing | hindwing) - veins - spots) | body | head | antennae;
}

// A sailing boat on a wave, sail full to the right.
Shape Sailboat() {
    const Shape hull = Polygon({{-44, -14}, {44, -14}, {30, -30}, {-34, -30}});
    const Shape mast = Box(-4, 10, 2, 26);
    const Shape sail = Polygon({{2, 36}, {34, 28}, {40, 4}, {32, -8}, {2, -8}});
    const Shape seams = Box(21, 20, 20, 1.4) | Box(21, 8, 20, 1.4);
    const Shape jib = Triangle({-8, 32}, {-8, -8}, {-34, -8});
    const Shape wave = [](P p) { return std::abs(p.y + 38 - 3 * std::sin(p.x * 2 * kPi / 25)) <= 3.2; };
    return ((sail - seams) | jib | mast | hull | wave) & Disc(0, 0, 49.6);
}


// A crane whose spread wings make a ring, head raised to the left, tail feathers below.
Shape CraneRing() {
    const Shape wings = Arc(0, 0, 38, 10, 120, 280) - (Around(Capsule(0, 39, 0, 46, 1.3), 20, 8) & Sector(0, 0, 115, 290));
    const Shape neck = Stroke({{-10, -10}, {-14, 14}, {-22, 30}}, 7);
    const Shape head = Disc(-24, 33, 7);
    const Shape crown = Disc(-22, 38, 3) - Nothing();
    const Shape beak = Triangle({-30, 36}, {-44, 28}, {-29, 30});
    const Shape body = Ellipse(2, -14, 17, 11);
    const Shape tail = Polygon({{8, -22}, {-6, -44}, {4, -42}, {12, -30}, {18, -44}, {24, -40}, {18, -22}});
    const Shape eye = Disc(-25, 34, 1.8);
    return ((wings | neck | head | beak | body | tail) - eye) - crown;
}

// A crane flying to the upper left, long neck out, wings raised, legs trailing.
Shape FlyingCrane() {
    const Shape body = Ellipse(4, -4, 18, 9);
    const Shape neck = Stroke({{-10, 0}, {-26, 14}, {-34, 26}}, 5);
    const Shape head = Disc(-36, 28, 5.5);
    const Shape beak = Triangle({-40, 30}, {-48, 38}, {-38, 25});
    const Shape upper = Polygon({{-6, 4}, {-14, 34}, {-2, 46}, {6, 40}, {14, 6}});
    const Shape lower = Polygon({{6, 2}, {28, 30}, {44, 36}, {36, 20}, {18, -2}});
    const Shape feathers = Capsule(-4, 8, -6, 40, 1.1) | Capsule(16, 6, 34, 28, 1.1);
    const Shape legs = Stroke({{18, -8}, {46, -26}}, 2.6) | Stroke({{16, -10}, {42, -32}}, 2.6);
    const Shape tail = Triangle({20, -2}, {32, -10}, {20, -12});
    return ((body | neck | head | beak | upper | lower | tail) - feathers - Disc(-36, 29, 1.6)) | legs;
}

// A rabbit leaping to the right over a wave.
Shape RabbitOnWave() {
    const Shape body = Ellipse(-4, 0, 22, 14);
    const Shape head = Disc(20, 10, 10);
    const Shape ears = LeafBetween({16, 16}, {4, 44}, 8) | LeafBetween({22, 17}, {20, 46}, 7.5);
    const Shape legs = Stroke({{-20, -6}, {-36, -18}}, 7) | Stroke({{10, -6}, {22, -14}}, 5);
    const Shape tail = Disc(-26, 6, 6);
    const Shape eye = Disc(23, 12, 2.2);
    const Shape waves = [](P p) {
        const double c = -32 + 5 * std::sin(p.x * 2 * kPi / 34 + 1);
        return std::abs(p.y - c) <= 3.5 || std::abs(p.y - (c - 11)) <= 3.5;
    };
    return (((body | head | ears | legs | tail) - eye) | waves) & Disc(0, 0, 49.6);
}

// A dragonfly flying up to the right: a long body, a round head and four veined wings.
Shape Dragonfly() {
    const Shape body = Capsule(-30, -30, 14, 14, 3.6);
    const Shape head = Disc(18, 18, 8) - Capsule(12, 22, 24, 14, 1.2);
    const Shape thorax = Disc(10, 10, 7);
    Shape wings = Nothing();
    for (const auto& [tip, width] : {std::pair{P{-30, 40}, 12.0}, {P{-34, 22}, 11.0}, {P{42, -28}, 12.0}, {P{26, -38}, 11.0}}) {
        wings = wings | (LeafBetween({8, 8}, tip, width) - LeafBetween({8, 8}, {8 + (tip.x - 8) * 0.8, 8 + (tip.y - 8) * 0.8}, width - 6));
    }
    return body | head | thorax | wings;
}

// Mount Fuji with its snow cap, over a band of cloud.
Shape Fuji() {
    const Shape mountain = Polygon({{-48, -24}, {-12, 30}, {12, 30}, {48, -24}});
    const Shape cap = Polygon({{-22, 16}, {-12, 32}, {12, 32}, {22, 16}, {14, 10}, {8, 16}, {2, 8}, {-6, 16}, {-14, 10}});
    const Shape ridges = Capsule(-26, 0, -36, -16, 1.3) | Capsule(26, 0, 36, -16, 1.3) | Capsule(-8, 4, -14, -12, 1.3);
    const Shape cloud = (Disc(-30, -30, 9) | Disc(-14, -26, 11) | Disc(6, -30, 9) | Disc(24, -27, 10) | Box(0, -36, 40, 6)) -
                        (Arc(-14, -26, 5.5, 2.2, 10, 160) | Arc(24, -27, 4.5, 2.2, 10, 160));
    return ((mountain - (cap & Inset(mountain, 2.6)) - ridges - Box(0, -33, 50, 12)) | cloud) & Disc(0, 0, 49.6);
}

// A crescent moon behind a drifting cloud.
Shape MoonAndCloud() {
    const Shape moon = Disc(6, 8, 38) - Disc(20, 18, 32);
    const Shape cloud = Disc(-24, -22, 12) | Disc(-8, -16, 14) | Disc(10, -22, 11) | Disc(26, -26, 8) | Box(0, -30, 30, 5);
    const Shape cloudLine = Arc(-8, -16, 8, 2.4, 20, 140) | Arc(10, -22, 6, 2.4, 30, 120);
    return ((moon - Scale(cloud, 1.12)) | (cloud - cloudLine)) & Disc(0, 0, 49.6);
}

// An anchor: a ring, a shaft with a stock across it, and two curved arms with flukes.
Shape Anchor() {
    const Shape ring = Ring(0, 38, 8, 4);
    const Shape stock = Box(0, 24, 20, 3.5) | Disc(-20, 24, 4.2) | Disc(20, 24, 4.2);
    const Shape shaft = Box(0, -6, 4, 30);
    const Shape arms = Arc(0, -12, 30, 7, 200, 140);
    const Shape flukes = Triangle({-34, -30}, {-44, -10}, {-22, -22}) | Triangle({34, -30}, {44, -10}, {22, -22});
    return ring | stock | shaft | arms | flukes | Disc(0, -40, 6);
}

// Two arrows crossed, heads up, with their fletching at the foot.
Shape CrossedArrows() {
    auto arrow = [](double degrees) {
        const Shape shaft = Box(0, 0, 2.4, 42);
        const Shape head = Polygon({{0, 48}, {-7, 32}, {0, 35}, {7, 32}});
        Shape fletch = Nothing();
        for (int i = 0; i < 3; ++i) {
            fletch = fletch | Polygon({{-2, -24.0 - 6 * i}, {-9, -30.0 - 6 * i}, {-9, -26.0 - 6 * i}, {-2, -19.0 - 6 * i}}) |
                     Polygon({{2, -24.0 - 6 * i}, {9, -30.0 - 6 * i}, {9, -26.0 - 6 * i}, {2, -19.0 - 6 * i}});
        }
        return Rotate(shaft | head | fletch, degrees);
    };
    return arrow(28) | arrow(-28);
}

// An old key lying across, its bow a ring with a hole and its bit notched.
Shape Key() {
    const Shape bow = Disc(-30, 14, 16) - Disc(-30, 14, 7) - Box(-30, 14, 2, 16);
    const Shape shank = Rotate(Box(8, 0, 34, 4.5), -20, -30, 14);
    const Shape bit = Rotate(Box(34, -12, 6, 9) - Box(34, -16, 2, 4), -20, -30, 14);
    const Shape collar = Rotate(Box(-8, 0, 3, 7), -20, -30, 14);
    return bow | shank | bit | collar;
}

// A gourd leaning to the right, its stem and a tied cord at the waist.
Shape Gourd() {
    const Shape lower = Disc(-6, -18, 24);
    const Shape upper = Disc(10, 18, 15);
    const Shape waist = Rotate(Box(2, 0, 10, 10), -25, 2, 0);
    const Shape shine = Arc(-6, -18, 15, 3, 120, 80) | Arc(10, 18, 8, 2.6, 110, 70);
    const Shape stem = Stroke({{16, 32}, {20, 42}, {28, 44}}, 4);
    const Shape cord = Rotate(Box(2, 0, 13, 2), -25, 2, 0);
    return ((lower | upper | waist) - shine - cord) | stem;
}

// An eggplant hanging to the left under its spiky calyx.
Shape Eggplant() {
    const Shape fruit = Rotate(Ellipse(0, 0, 22, 36), -30, 0, 0) | Disc(-12, -18, 20);
    const Shape calyx = Polygon({{4, 24}, {20, 36}, {30, 26}, {24, 16}, {36, 10}, {22, 6}, {12, 14}});
    const Shape stem = Stroke({{24, 30}, {34, 44}}, 5);
    const Shape shine = Arc(-10, -14, 14, 3, 150, 70);
    return ((fruit - calyx) - shine) | calyx | stem;
}

// A pine: a leaning trunk and three fans of needles.
Shape Pine() {
    const Shape trunk = Stroke({{-6, -46}, {2, -26}, {-8, -4}, {0, 16}}, 7);
    const Shape branch = Stroke({{-4, -10}, {18, -2}}, 4) | Stroke({{-6, 6}, {-22, 14}}, 4);
    auto fan = [](double cx, double cy, double r) {
        Shape needles = Nothing();
        for (int i = 0; i <= 8; ++i) {
            const double a = Radians(10 + 20.0 * i);
            needles = needles | Capsule(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), 1.1);
        }
        return ((Disc(cx, cy, r) & LeftOf(cx - 1, cy, cx + 1, cy)) - Disc(cx, cy, r * 0.3)) - needles;
    };
    return trunk | branch | fan(0, 18, 26) | fan(22, -6, 19) | fan(-26, 8, 16);
}

// Bamboo leaves: three leaves on a bent stem, one drooping.
Shape BambooLeaves() {
    const Shape stem = Stroke({{-36, -44}, {-20, -10}, {-6, 8}}, 4);
    const Shape joint = Box(-20, -10, 5, 1.6);
    const Shape leaves = VeinedLeaf({-6, 8}, {8, 46}, 14) | VeinedLeaf({-6, 8}, {44, 14}, 14) |
                         VeinedLeaf({-8, 6}, {30, -32}, 13) | VeinedLeaf({-14, 0}, {-44, 24}, 11);
    return (stem - joint) | leaves;
}

// The seams of a tortoise shell's plates: a hexagon in the middle and lines out to the rim.
Shape HexLines() {
    const Shape middle = RegularPolygon(0, 0, 12, 6, 0) - RegularPolygon(0, 0, 9.5, 6, 0);
    Shape spokes = Nothing();
    for (int i = 0; i < 6; ++i) {
        const double a = Radians(60.0 * i);
        spokes = spokes | Capsule(11 * std::cos(a), 11 * std::sin(a), 40 * std::cos(a), 40 * std::sin(a), 1.3);
    }
    return middle | spokes;
}

// Characters written with brush strokes in a square of side about 80.
Shape CharacterUe() {  // 上
    return Stroke({{-4, 36}, {-4, -30}}, 10) | Stroke({{-4, 8}, {26, 8}}, 9) | Stroke({{-38, -32}, {38, -32}}, 10);
}
Shape CharacterDai() {  // 大
    return Stroke({{-38, 12}, {38, 12}}, 9) | Stroke({{0, 38}, {0, 12}, {-8, -12}, {-36, -36}}, 10) |
           Stroke({{4, 4}, {18, -20}, {38, -34}}, 10);
}
Shape CharacterHon() {  // 本
    return Stroke({{-36, 18}, {36, 18}}, 8) | Stroke({{0, 40}, {0, -38}}, 9) | Stroke({{-3, 14}, {-34, -20}}, 8) |
           Stroke({{3, 14}, {34, -20}}, 8) | Stroke({{-14, -20}, {14, -20}}, 8);
}
Shape CharacterKichi() {  // 吉
    return Stroke({{-34, 28}, {34, 28}}, 8) | Stroke({{0, 42}, {0, 10}}, 8) | Stroke({{-22, 10}, {22, 10}}, 7) |
           (Box(0, -22, 24, 18) - Box(0, -20, 15, 10));
}
Shape CharacterYama() {  // 山
    return Stroke({{0, 40}, {0, -32}}, 9) | Stroke({{-32, 16}, {-32, -32}, {32, -32}, {32, 16}}, 9);
}
Shape CharacterNaka() {  // 中
    return (Box(0, 4, 34, 20) - Box(0, 4, 25, 12)) | Stroke({{0, 42}, {0, -42}}, 9);
}

// A tapping mallet lying on its side, its head banded.
Shape Mallet() {
    const Shape head = Rotate(Box(-8, 14, 26, 18) - Box(-8, 14, 18, 3) , 30, 0, 0);
    const Shape bands = Rotate(Box(-30, 14, 2.2, 18) | Box(14, 14, 2.2, 18), 30, 0, 0);
    const Shape handle = Stroke({{10, -8}, {38, -40}}, 8);
    const Shape charm = Rotate(Disc(-8, 14, 6) - Disc(-8, 14, 2.5), 30, 0, 0);
    return ((head - bands) - Rotate(Box(-8, 14, 18, 3), 30, 0, 0)) | handle | charm;
}

// A round fan held slanting, its ribs showing from the handle.
Shape RoundFan() {
    const Shape face = Disc(-8, 10, 34) - Disc(-8, 10, 29);
    Shape ribs = Nothing();
    for (int i = 0; i < 9; ++i) {
        const double a = Radians(10 + 20.0 * i + 35);
        ribs = ribs | Capsule(6, -4, -8 + 30 * std::cos(a + 1.4), 10 + 30 * std::sin(a + 1.4), 1.3);
    }
    const Shape handle = Stroke({{8, -8}, {40, -42}}, 7);
    return face | (ribs & Disc(-8, 10, 30)) | handle | Disc(6, -6, 5);
}

// A curling wave breaking to the left, its crest in claws of foam.
Shape CurlingWave() {
    const Shape body = (Disc(6, -6, 40) - Disc(-6, 4, 26)) & LeftOf(-50, -40, 50, -40) ;
    const Shape curl = Disc(-10, 12, 18) - Disc(-4, 8, 10);
    Shape claws = Nothing();
    for (int i = 0; i < 5; ++i) {
        const double a = Radians(120 + 26.0 * i);
        claws = claws | Disc(6 + 41 * std::cos(a), -6 + 41 * std::sin(a), 5);
    }
    const Shape lines = Arc(6, -6, 32, 2.2, 250, 90) | Arc(6, -6, 22, 2.2, 240, 110);
    return (((body | curl | claws) - lines) & Box(0, 0, 48, 48)) - Disc(-36, -20, 8);
}

// A scrolling cloud: a run of curls with a long tail.
Shape Cloud() {
    const Shape curls = Disc(-22, 8, 18) | Disc(4, 16, 20) | Disc(26, 4, 15) | Box(0, -4, 32, 10);
    const Shape holes = Arc(-22, 8, 9, 3, 20, 250) | Arc(4, 16, 11, 3, 10, 260) | Arc(26, 4, 7, 3, 30, 230);
    const Shape tail = Stroke({{-20, -12}, {-32, -24}, {-44, -30}}, 7) | Stroke({{14, -12}, {30, -26}, {44, -34}}, 5);
    return (curls - holes) | tail;
}

// A tortoise seen from above, walking up to the left: a shell of plates, head, legs and tail.
Shape Tortoise() {
    const Shape shell = Rotate(Ellipse(0, 0, 24, 30), 30, 0, 0);
    const Shape plates = Rotate(HexLines(), 30, 0, 0);
    const Shape head = Disc(-22, 34, 8);
    const Shape legs = Disc(-30, 6, 8) | Disc(4, 34, 8) | Disc(-6, -34, 8) | Disc(30, -8, 8);
    const Shape tail = Stroke({{14, -24}, {28, -40}, {40, -38}}, 4);
    return ((shell - plates) | head | legs | tail) - Disc(-24, 36, 1.8);
}

// A sparrow with folded wings, facing right, in a ring of bamboo.
Shape Sparrow() {
    const Shape body = Ellipse(-4, -2, 22, 18);
    const Shape head = Disc(16, 14, 12);
    const Shape beak = Triangle({26, 16}, {38, 12}, {26, 8});
    const Shape wing = Polygon({{-20, 8}, {8, 4}, {-2, -14}, {-40, -14}}) - Capsule(-28, -6, -4, -2, 1.3);
    const Shape tail = Polygon({{-22, -10}, {-46, -30}, {-38, -34}, {-18, -20}});
    const Shape cheek = Disc(18, 8, 4);
    const Shape eye = Disc(19, 16, 2.2);
    const Shape feet = Stroke({{-4, -20}, {-6, -30}}, 3) | Stroke({{4, -20}, {6, -30}}, 3);
    return ((body | head | beak | tail) - eye - cheek - Capsule(-20, 8, 8, 4, 1.3)) | (wing & Nothing()) | feet;
}

// A bell with its slot and a cord tied in a bow above.
Shape Bell() {
    const Shape bell = Disc(0, -6, 32) - Disc(0, -6, 26);
    const Shape band = Box(0, -6, 29, 3);
    const Shape slot = Capsule(0, -20, 0, -38, 3) | Disc(0, -20, 6);
    const Shape loop = Ring(0, 32, 9, 5);
    const Shape bow = LeafBetween({0, 36}, {-30, 44}, 10) | LeafBetween({0, 36}, {30, 44}, 10);
    return ((bell | band | Disc(0, -6, 24) ) - slot - Box(0, -18, 20, 2)) | loop | bow;
}

// A spinning top leaning as it turns.
Shape SpinningTop() {
    const Shape body = Rotate(Polygon({{-36, 8}, {36, 8}, {28, -6}, {0, -36}, {-28, -6}}), -18, 0, 0);
    const Shape bands = Rotate(Box(0, 0, 34, 2.4) | Box(0, -10, 24, 2.4), -18, 0, 0);
    const Shape stem = Rotate(Box(0, 24, 5, 18) | Disc(0, 42, 5), -18, 0, 0);
    const Shape tip = Rotate(Box(0, -40, 2, 6), -18, 0, 0);
    return (body - bands) | stem | tip;
}

// An oak leaf from its stalk at the origin up to its tip at (0, length): a wavy edge of round
// lobes and a vein with side veins.
Shape OakLeaf(double length, double width) {
    Shape lobes = LeafBetween({0, 0}, {0, length}, width * 0.8);
    for (int i = 1; i <= 4; ++i) {
        const double y = length * (0.18 + 0.18 * i);
        const double half = width * 0.5 * std::sin(kPi * y / length) + 1;
        lobes = lobes | Disc(-half + 3, y, 5.5) | Disc(half - 3, y, 5.5);
    }
    Shape veins = Capsule(0, 3, 0, length * 0.88, 1.1);
    for (int i = 1; i <= 3; ++i) {
        const double y = length * (0.2 + 0.2 * i);
        veins = veins | Capsule(0, y - 6, -width * 0.32, y, 1.0) | Capsule(0, y - 6, width * 0.32, y, 1.0);
    }
    return (lobes - veins) | Capsule(0, -8, 0, 2, 2.2);
}

// Two oak leaves embracing: each bows out to its side and their tips meet above.
Shape EmbracingOak() {
    const Shape left = Move(Rotate(OakLeaf(78, 34), 24), -4, -44);
    return (left | MirrorX(left)) & Disc(0, 0, 49.6);
}

// An ivy leaf: three pointed lobes over a heart, veins from the stalk.
Shape IvyLeaf() {
    const Shape middle = LeafBetween({0, -18}, {0, 44}, 40);
    const Shape sides = LeafBetween({0, -18}, {-42, 14}, 30) | LeafBetween({0, -18}, {42, 14}, 30);
    const Shape lower = LeafBetween({0, -20}, {-34, -22}, 20) | LeafBetween({0, -20}, {34, -22}, 20);
    const Shape veins = Capsule(0, -16, 0, 34, 1.3) | Capsule(0, -16, -32, 9, 1.3) | Capsule(0, -16, 32, 9, 1.3) |
                        Capsule(0, -18, -24, -22, 1.2) | Capsule(0, -18, 24, -22, 1.2);
    const Shape stalk = Stroke({{0, -20}, {-4, -36}, {-10, -46}}, 4.2);
    return ((middle | sides | lower) - veins) | stalk;
}

// The paulownia: three leaves below, three stalks of flowers above (five, three, five... here three
// each), the middle one taller.
Shape Paulownia() {
    const Shape leaves = VeinedLeaf({0, -14}, {0, -46}, 34) | VeinedLeaf({-4, -12}, {-44, -30}, 26) |
                         VeinedLeaf({4, -12}, {44, -30}, 26);
    auto stalk = [](double x, double top, int flowers) {
        Shape s = Box(x, (top - 8) / 2, 1.4, (top + 8) / 2);
        for (int i = 0; i < flowers; ++i) {
            const double y = top - i * 9.5;
            s = s | Disc(x, y, 4.2) | Disc(x - 5.2, y - 4, 3.4) | Disc(x + 5.2, y - 4, 3.4);
        }
        return s;
    };
    return leaves | stalk(0, 42, 4) | stalk(-24, 30, 3) | stalk(24, 30, 3);
}

// A cherry blossom: five petals notched at their tips, stamens in the middle.
Shape CherryBlossom() {
    const Shape petal = (Disc(0, 27, 15) | Ellipse(0, 15, 11, 14)) - Triangle({0, 30}, {-6, 44}, {6, 44});
    const Shape petals = Around(petal, 5, 0);
    const Shape middle = Disc(0, 0, 9) - Disc(0, 0, 6.5);
    const Shape stamens = Around(Capsule(0, 9, 0, 15, 1.0) | Disc(0, 16, 2.2), 5, 36);
    return (petals - Disc(0, 0, 9) - stamens) | middle | Disc(0, 0, 3);
}

// Wisteria hanging from a bough in two clusters that curl inwards.
Shape HangingWisteria() {
    const Shape bough = Arc(0, 8, 44, 6, 30, 120);
    Shape cluster = Nothing();
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        const double x = -38 + 14 * t + 10 * t * t, y = 28 - 64 * t;
        const double r = 7.5 - 4 * t;
        cluster = cluster | (Disc(x, y, r) - Disc(x + r * 0.35, y - r * 0.2, r * 0.45));
    }
    const Shape leaves = LeafBetween({-18, 46}, {-34, 20}, 8) | LeafBetween({-8, 50}, {-14, 26}, 8);
    const Shape half = cluster | leaves;
    return (half | MirrorX(half) | bough) & Disc(0, 0, 49.6);
}

// Two ginger buds embracing, their scales lined, the tips meeting at the top.
Shape EmbracingGinger() {
    // A bud: a crescent bowing out to the left, thick in the middle, its tip curling in at the top.
    const Shape crescent = Disc(8, -2, 44) - Disc(24, 2, 36);
    Shape scales = Nothing();
    for (int i = 0; i < 6; ++i) {
        const double a = Radians(135 + 18.0 * i);
        scales = scales | Capsule(8 + 30 * std::cos(a), -2 + 30 * std::sin(a), 8 + 46 * std::cos(a + 0.3), -2 + 46 * std::sin(a + 0.3), 1.1);
    }
    const Shape bud = ((crescent - scales) & Box(-25, 0, 25, 50)) | Disc(-3, -44, 4);
    return (bud | MirrorX(bud)) & Disc(0, 0, 49.6);
}

// Two hawk feathers crossed, their white bands slanting.
Shape CrossedFeathers() {
    const double r = (110.0 * 110 / 4 + 11 * 11) / 22;
    const Shape blade = Disc(11 - r, 0, r) & Disc(r - 11, 0, r);
    Shape gaps = Nothing();
    for (int i = 1; i < 6; ++i) {
        const double y = -55 + 110.0 * i / 6;
        gaps = gaps | Rotate(Box(0, y, 30, 1.5), 22, 0, y);
    }
    const Shape feather = blade - gaps - Box(0, 0, 1.0, 48);
    return Rotate(feather, 32) | MirrorX(Rotate(feather, 32) - Disc(0, 0, 9));
}

// A chrysanthemum of sixteen petals round a small disc.
Shape Chrysanthemum() {
    const Shape petal = (Capsule(0, 14, 0, 40, 5.6) | Disc(0, 42, 5.6)) - Capsule(0, 18, 0, 36, 1.0);
    return Around(petal, 16, 0) | (Disc(0, 0, 12) - Disc(0, 0, 9.5)) | Disc(0, 0, 5);
}

// A pink: five petals fringed with teeth.
Shape Pink() {
    Shape petal = Polygon({{0, 4}, {-18, 34}, {0, 44}, {18, 34}});
    for (int i = -3; i <= 3; ++i) {
        petal = petal - Triangle({i * 5.0 - 2, 46}, {i * 5.0 + 2, 46}, {i * 5.0, 38 - std::abs(i)});
    }
    return (Around(petal - Capsule(0, 8, 0, 30, 1.1), 5, 0) - Disc(0, 0, 7)) | Disc(0, 0, 4);
}

// Two doves facing each other, wings raised.
Shape FacingDoves() {
    const Shape body = Ellipse(-22, -6, 16, 12);
    const Shape head = Disc(-10, 12, 8);
    const Shape beak = Triangle({-3, 15}, {6, 10}, {-4, 8});
    const Shape wing = Polygon({{-26, 0}, {-40, 36}, {-30, 40}, {-14, 4}}) - Capsule(-26, 6, -34, 30, 1.1);
    const Shape tail = Polygon({{-34, -10}, {-48, -26}, {-38, -28}, {-26, -16}});
    const Shape feet = Stroke({{-20, -18}, {-18, -28}}, 3);
    const Shape one = ((body | head | beak | wing | tail) - Disc(-9, 14, 1.8)) | feet;
    return one | MirrorX(one);
}

// A crab seen from above: a round shell, two raised claws and four legs each side.
Shape Crab() {
    const Shape shell = Ellipse(0, -6, 26, 20) - (Arc(0, -2, 14, 2.2, 200, 140));
    const Shape eyes = Stroke({{-6, 12}, {-8, 20}}, 3) | Stroke({{6, 12}, {8, 20}}, 3) | Disc(-8, 21, 3.4) | Disc(8, 21, 3.4);
    const Shape claw = Stroke({{-20, 6}, {-30, 20}}, 5) | (Disc(-30, 32, 11) - Triangle({-30, 32}, {-22, 48}, {-38, 48}));
    Shape legs = Nothing();
    for (int i = 0; i < 4; ++i) {
        legs = legs | Stroke({{-22, -2.0 - 7 * i}, {-40, 2.0 - 9 * i}, {-46, -8.0 - 9 * i}}, 3.4);
    }
    const Shape half = claw | legs;
    return (shell | eyes | half | MirrorX(half)) & Disc(0, 0, 49.6);
}

// An umbrella opened and seen from the side, its ribs and a crooked handle.
Shape Umbrella() {
    const Shape canopy = (Disc(0, -4, 46) & Box(0, 22, 46, 26)) - Disc(0, -30, 26) ;
    Shape ribs = Nothing();
    for (int i = -2; i <= 2; ++i) {
        ribs = ribs | Capsule(0, 40, i * 18.0, -2, 1.2);
    }
    const Shape shaft = Box(0, -14, 2.4, 30) | Disc(0, 44, 3.5);
    const Shape handle = Arc(-7, -42, 7, 4.5, 180, 180);
    return ((canopy - ribs) | shaft | handle) & Disc(0, 0, 49.6);
}

// A wild goose flying to the left, seen from the side: wings raised in a sweep, long neck.
Shape WildGoose() {
    const Shape body = Ellipse(6, -10, 24, 11);
    const Shape neck = Stroke({{-14, -6}, {-28, 4}, {-34, 10}}, 6);
    const Shape head = Disc(-36, 12, 6);
    const Shape beak = Triangle({-41, 14}, {-50, 8}, {-40, 8});
    const Shape wing = Polygon({{-6, -2}, {-16, 20}, {-4, 40}, {20, 46}, {14, 30}, {22, 12}, {16, -2}});
    const Shape lines = Capsule(-4, 4, 4, 36, 1.1) | Capsule(6, 2, 14, 32, 1.1) | Capsule(-10, 8, -6, 26, 1.0);
    const Shape tail = Triangle({26, -4}, {44, -14}, {28, -18});
    return ((body | neck | head | beak | wing | tail) - lines - Disc(-37, 13, 1.8)) & Disc(0, 0, 49.6);
}

// A general's war fan held slanting: a gourd-shaped face with a sun in it and a handle.
Shape WarFan() {
    const Shape face = Rotate(Disc(0, 10, 30) | Disc(0, -18, 12) | Box(0, -8, 9, 12), -35, 0, 0);
    const Shape rim = face - Rotate(Disc(0, 10, 25) | Disc(0, -18, 7.5) | Box(0, -8, 5, 12), -35, 0, 0);
    const Shape sun = Rotate(Disc(0, 12, 11), -35, 0, 0);
    const Shape handle = Rotate(Box(0, -36, 4, 10) | Disc(0, -48, 5) , -35, 0, 0);
    return (rim | sun | handle) & Disc(0, 0, 49.6);
}

// Two sickles crossed, their blades curving out to either side.
Shape CrossedSickles() {
    const Shape blade = Arc(-10, 22, 20, 6, 110, 150) - Disc(-10, 22, 14.5);
    const Shape handle = Stroke({{10, 24}, {34, -42}}, 6.5) | Box(10, 24, 5, 3);
    const Shape one = Rotate(blade | handle, 12, 0, 0);
    return (one | MirrorX(one)) & Disc(0, 0, 49.6);
}

}  // namespace

void AddMoreCrests(const CrestAdder& add) {
    add({"一つ巴", "One Comma", "一巴", "한 소용돌이"}, OneTomoe(46, 22, 300));
    add({"丸に一つ巴", "One Comma in a Circle", "圆中一巴", "원 안의 한 소용돌이"}, Framed(Frame::Circle, OneTomoe(46, 22, 300), 0.8));
    add({"千鳥", "Plover", "千鸟", "물떼새"}, Plover());
    add({"丸に千鳥", "Plover in a Circle", "圆中千鸟", "원 안의 물떼새"}, Framed(Frame::Circle, Plover(), 0.8));
    add({"揚羽蝶", "Swallowtail Butterfly", "凤蝶", "호랑나비"}, Swallowtail());
    add({"帆掛け船", "Sailing Boat", "帆船", "돛단배"}, Sailboat());
    add({"鶴の丸", "Crane Ring", "鹤丸", "학의 원"}, CraneRing());
    add({"飛び鶴", "Flying Crane", "飞鹤", "나는 학"}, FlyingCrane());
    add({"波に兎", "Rabbit over Waves", "波上兔", "물결 위의 토끼"}, RabbitOnWave());
    add({"蜻蛉", "Dragonfly", "蜻蜓", "잠자리"}, Dragonfly());
    add({"富士山", "Mount Fuji", "富士山", "후지산"}, Fuji());
    add({"雲に三日月", "Crescent and Cloud", "云间新月", "구름과 초승달"}, MoonAndCloud());
    add({"錨", "Anchor", "锚", "닻"}, Anchor());
    add({"違い矢", "Crossed Arrows", "交叉箭", "엇갈린 화살"}, CrossedArrows());
    add({"鍵", "Key", "钥匙", "열쇠"}, Key());
    add({"瓢箪", "Gourd", "葫芦", "표주박"}, Gourd());
    add({"茄子", "Eggplant", "茄子", "가지"}, Bordered(Eggplant()));
    add({"老松", "Old Pine", "老松", "늙은 소나무"}, Pine());
    add({"笹", "Bamboo Leaves", "竹叶", "댓잎"}, BambooLeaves());
    add({"丸に上の字", "The Sign Above in a Circle", "圆中上字", "원 안의 위 상 자"}, Framed(Frame::Circle, CharacterUe(), 0.8));
    add({"丸に大の字", "The Sign Great in a Circle", "圆中大字", "원 안의 큰 대 자"}, Framed(Frame::Circle, CharacterDai(), 0.8));
    add({"隅切り角に本の字", "The Sign Origin in a Cut Square", "切角方中本字", "모 깎은 네모 안의 근본 본 자"}, Framed(Frame::CutCorner, CharacterHon(), 0.8));
    add({"丸に吉の字", "The Sign Luck in a Circle", "圆中吉字", "원 안의 길할 길 자"}, Framed(Frame::Circle, CharacterKichi(), 0.8));
    add({"菱に山の字", "The Sign Mountain in a Diamond", "菱中山字", "마름모 안의 뫼 산 자"}, Framed(Frame::Diamond, CharacterYama(), 0.62));
    add({"亀甲に中の字", "The Sign Middle in a Tortoise Shell", "龟甲中字", "거북 등 안의 가운데 중 자"}, Framed(Frame::Hexagon, Bordered(CharacterNaka(), 2.6, 1.6), 0.72));
    add({"打ち出の小槌", "Lucky Mallet", "万宝槌", "요술 방망이"}, Mallet());
    add({"団扇", "Round Fan", "团扇", "둥근 부채"}, RoundFan());
    add({"荒波", "Breaking Wave", "怒涛", "거친 파도"}, Bordered(CurlingWave()));
    add({"雲", "Cloud", "云", "구름"}, Cloud());
    add({"亀", "Tortoise", "龟", "거북"}, Tortoise());
    add({"丸に雀", "Sparrow in a Circle", "圆中雀", "원 안의 참새"}, Framed(Frame::Circle, Sparrow(), 0.8));
    add({"鈴", "Bell", "铃", "방울"}, Bell());
    add({"独楽", "Spinning Top", "陀螺", "팽이"}, SpinningTop());
    add({"抱き柏", "Embracing Oak Leaves", "抱柏", "안은 떡갈잎"}, EmbracingOak());
    add({"蔦", "Ivy", "常春藤", "담쟁이"}, IvyLeaf());
    add({"五三の桐", "Paulownia", "五三桐", "오동"}, Bordered(Paulownia(), 2.6, 1.4));
    add({"桜", "Cherry Blossom", "樱花", "벚꽃"}, CherryBlossom());
    add({"下がり藤", "Hanging Wisteria", "下垂藤", "늘어진 등나무"}, HangingWisteria());
    add({"抱き茗荷", "Embracing Ginger Buds", "抱茗荷", "안은 양하"}, EmbracingGinger());
    add({"丸に違い鷹の羽", "Crossed Hawk Feathers in a Circle", "圆中交叉鹰羽", "원 안의 엇갈린 매 깃"},
        Framed(Frame::Circle, CrossedFeathers(), 0.8));
    add({"十六菊", "Sixteen-Petal Chrysanthemum", "十六瓣菊", "열여섯 잎 국화"}, Chrysanthemum());
    add({"撫子", "Pink", "石竹", "패랭이꽃"}, Bordered(Pink(), 2.6, 1.4));
    add({"対い鳩", "Facing Doves", "对鸽", "마주 보는 비둘기"}, FacingDoves());
    add({"蟹", "Crab", "蟹", "게"}, Crab());
    add({"傘", "Umbrella", "伞", "우산"}, Bordered(Umbrella(), 2.6, 1.4));
    add({"菱に一つ巴", "One Comma in a Diamond", "菱中一巴", "마름모 안의 한 소용돌이"}, Framed(Frame::Diamond, OneTomoe(46, 22, 300), 0.62));
    add({"雁金", "Wild Goose", "雁", "기러기"}, WildGoose());
    add({"軍配団扇", "War Fan", "军配团扇", "군배 부채"}, WarFan());
    add({"違い鎌", "Crossed Sickles", "交叉镰", "엇갈린 낫"}, CrossedSickles());
    add({"丸に帆掛け船", "Sailing Boat in a Circle", "圆中帆船", "원 안의 돛단배"}, Framed(Frame::Circle, Sailboat(), 0.8));
    add({"亀甲に蜻蛉", "Dragonfly in a Tortoise Shell", "龟甲蜻蜓", "거북 등 안의 잠자리"}, Framed(Frame::Hexagon, Dragonfly(), 0.72));
    add({"隅切り角に桜", "Cherry Blossom in a Cut Square", "切角方中樱花", "모 깎은 네모 안의 벚꽃"},
        Framed(Frame::CutCorner, CherryBlossom(), 0.78));
}

}  // namespace content
