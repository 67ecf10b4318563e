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

// A swallowtail butterfly seen from above, wings spread: broad forewings veined white, rounded
// hindwings with their tails and spots, the body between them and two antennae.
Shape Swallowtail() {
    const Shape forewing = Polygon({{-3, 8}, {-18, 36}, {-32, 44}, {-46, 36}, {-44, 18}, {-30, 6}, {-3, -2}}) | Disc(-38, 34, 10);
    const Shape hindwing = Polygon({{-3, -2}, {-26, -4}, {-38, -16}, {-32, -30}, {-18, -34}, {-6, -22}}) | Disc(-28, -20, 10) |
                           Capsule(-22, -30, -27, -46, 4);
    const Shape veins = Capsule(-8, 8, -30, 38, 1.5) | Capsule(-9, 4, -42, 22, 1.5) | Capsule(-8, -6, -30, -18, 1.5);
    const Shape spots = Disc(-34, -24, 2.6) | Disc(-15, -30, 2.4);
    const Shape wings = ((forewing | hindwing) - veins - spots) - Box(0, -4, 6.5, 40);
    const Shape body = Capsule(0, -28, 0, 12, 4.2) | Disc(0, 17, 5);
    const Shape antenna = Stroke({{-2, 20}, {-10, 36}, {-17, 43}}, 3.2) | Disc(-17, 44, 3.2);
    return (wings | MirrorX(wings) | body | antenna | MirrorX(antenna)) & Disc(0, 0, 49.6);
}

// A sailing boat on a wave, sail full to the right.
Shape Sailboat() {
    const Shape hull = Box(0, -22, 46, 8) & Disc(0, 36, 66);
    const Shape mast = Box(-4, 10, 2, 26);
    const Shape sail = Polygon({{2, 36}, {30, 30}, {44, 12}, {36, -8}, {2, -8}}) & Disc(-34, 14, 76);
    const Shape seams = Box(21, 20, 20, 1.4) | Box(21, 8, 20, 1.4);
    const Shape jib = Triangle({-8, 32}, {-8, -8}, {-34, -8});
    const Shape wave = [](P p) { return std::abs(p.y + 38 - 3 * std::sin(p.x * 2 * kPi / 25)) <= 3.2; };
    return ((sail - seams) | jib | mast | hull | wave) & Disc(0, 0, 49.6);
}


// A crane whose spread wings curve down both sides into a ring, their tips meeting below: the head
// at the top with its crown, the beak pointing down to the left, each wing's feathers parted by white
// lines.
Shape CraneRing() {
    Shape wing = Arc(0, 0, 36, 12, 120, 144);
    for (double a = 128; a <= 262; a += 10) {
        wing = wing | Disc(42 * std::cos(Radians(a)), 42 * std::sin(Radians(a)), 4.2);
    }
    Shape feathers = Nothing();
    for (double a = 133; a <= 262; a += 10) {
        feathers = feathers | Capsule(35 * std::cos(Radians(a)), 35 * std::sin(Radians(a)), 48 * std::cos(Radians(a)),
                                      48 * std::sin(Radians(a)), 1.3);
    }
    const Shape wings = (wing - feathers) | MirrorX(wing - feathers);
    const Shape head = Disc(0, 34, 9) - Disc(3, 40, 2.8);
    const Shape beak = Triangle({-7, 31}, {-20, 12}, {-2, 26});
    const Shape neck = Ellipse(4, 22, 7, 9);
    return ((wings | head | beak | neck) - Disc(-2, 34, 2)) & Disc(0, 0, 49.6);
}

// A crane flying to the left: the long neck stretched out to a round head and beak, two broad wings
// raised with their flight feathers parted, a short tail and the legs trailing behind.
Shape FlyingCrane() {
    const Shape body = Rotate(Ellipse(6, -6, 19, 10), -12, 6, -6);
    const Shape neck = Stroke({{-10, -2}, {-24, 6}, {-36, 10}}, 6.5);
    const Shape head = Disc(-38, 11, 6.5) - Disc(-38, 15, 2.2);
    const Shape beak = Triangle({-43, 14}, {-49, 4}, {-40, 8});
    Shape nearWing = Polygon({{-6, 0}, {-24, 22}, {-26, 40}, {-12, 46}, {4, 36}, {14, 2}});
    Shape farWing = Polygon({{10, 2}, {18, 30}, {34, 44}, {44, 30}, {30, 10}, {22, -2}});
    const Shape parting = Capsule(-6, 6, -20, 40, 1.3) | Capsule(2, 6, -4, 42, 1.3) | Capsule(16, 4, 28, 38, 1.3) |
                          Capsule(22, 2, 40, 28, 1.3);
    const Shape tail = Polygon({{22, -8}, {40, -4}, {36, -16}, {24, -16}});
    const Shape legs = Stroke({{18, -14}, {44, -32}}, 3.6) | Stroke({{14, -16}, {38, -38}}, 3.6);
    return (((body | neck | head | beak | nearWing | farWing | tail) - parting) | legs) & Disc(0, 0, 49.6);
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

// A dragonfly flying up to the right: a long body, a round head and four wings, drawn as outlines or
// solid (for a drawing that outlines it when smaller).
Shape Dragonfly(bool outlinedWings = true) {
    const Shape body = Capsule(-30, -30, 14, 14, 3.6);
    const Shape head = Disc(18, 18, 8) - Capsule(12, 22, 24, 14, 1.2);
    const Shape thorax = Disc(10, 10, 7);
    Shape wings = Nothing();
    for (const auto& [tip, width] : {std::pair{P{-30, 40}, 12.0}, {P{-34, 22}, 11.0}, {P{42, -28}, 12.0}, {P{26, -38}, 11.0}}) {
        const Shape inside = LeafBetween({8, 8}, {8 + (tip.x - 8) * 0.76, 8 + (tip.y - 8) * 0.76}, width - 8);
        wings = wings | (LeafBetween({8, 8}, tip, width) - (outlinedWings ? inside : Nothing()));
    }
    return body | head | thorax | wings;
}

// Mount Fuji with its snow cap, over a band of cloud.
Shape Fuji() {
    const Shape mountain = Polygon({{-48, -24}, {-12, 30}, {12, 30}, {48, -24}});
    const Shape cap = Polygon({{-22, 16}, {-12, 32}, {12, 32}, {22, 16}, {14, 10}, {8, 16}, {2, 8}, {-6, 16}, {-14, 10}});
    const Shape ridges = Capsule(-26, 0, -36, -16, 1.6) | Capsule(26, 0, 36, -16, 1.6) | Capsule(-8, 4, -14, -12, 1.6);
    const Shape cloud = (Disc(-30, -30, 9) | Disc(-14, -26, 11) | Disc(6, -30, 9) | Disc(24, -27, 10) | Box(0, -36, 40, 6)) -
                        (Arc(-14, -26, 5.5, 3, 10, 160) | Arc(24, -27, 4.5, 3, 10, 160));
    return ((mountain - (cap & Inset(mountain, 3.6)) - ridges - Box(0, -33, 50, 12)) | cloud) & Disc(0, 0, 49.6);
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
        const Shape shaft = Box(0, 0, 2.6, 42);
        const Shape head = Polygon({{-1.6, 48}, {1.6, 48}, {8, 31}, {0, 35}, {-8, 31}});
        Shape fletch = Nothing();
        for (int i = 0; i < 3; ++i) {
            const double y = -18.0 - 8 * i;
            fletch = fletch | Capsule(0, y, -8, y - 7, 2.4) | Capsule(0, y, 8, y - 7, 2.4);
        }
        return Rotate(shaft | head | fletch, degrees);
    };
    return arrow(28) | arrow(-28);
}

// An old key lying across, its bow a ring with a hole and its bit notched.
Shape Key() {
    const Shape bow = Disc(-30, 14, 17) - Disc(-30, 14, 6) - Box(-30, 14, 2, 17);
    const Shape shank = Rotate(Box(8, 0, 34, 5.5), -20, -30, 14);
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
        for (int i = 0; i <= 4; ++i) {
            const double a = Radians(18 + 36.0 * i);
            needles = needles | Capsule(cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a), cx + r * std::cos(a), cy + r * std::sin(a), 1.7);
        }
        return (Disc(cx, cy, r) & LeftOf(cx - 1, cy, cx + 1, cy)) - needles;
    };
    return trunk | branch | fan(0, 18, 26) | fan(22, -6, 19) | fan(-26, 8, 16);
}

// Bamboo leaves: three leaves on a bent stem, one drooping.
Shape BambooLeaves() {
    const Shape stem = Stroke({{-36, -44}, {-20, -10}, {-6, 8}}, 4);
    const Shape joint = Box(-20, -10, 5, 1.6);
    const Shape leaves = VeinedLeaf({-6, 8}, {8, 46}, 17, 1.3) | VeinedLeaf({-6, 8}, {44, 14}, 17, 1.3) |
                         VeinedLeaf({-8, 6}, {30, -32}, 16, 1.3) | VeinedLeaf({-14, 0}, {-44, 24}, 14, 1.3);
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

// Characters written with brush strokes in a square of side about 80, their strokes `weight` times
// their usual width: heavier for a character drawn in outline, the way outlined characters are
// written.
Shape CharacterUe(double weight = 1) {  // 上
    return Stroke({{-4, 36}, {-4, -30}}, 10 * weight) | Stroke({{-4, 8}, {26, 8}}, 9 * weight) |
           Stroke({{-38, -32}, {38, -32}}, 10 * weight);
}
Shape CharacterDai(double weight = 1) {  // 大
    return Stroke({{-38, 12}, {38, 12}}, 9 * weight) | Stroke({{0, 38}, {0, 12}, {-8, -12}, {-36, -36}}, 10 * weight) |
           Stroke({{4, 4}, {18, -20}, {38, -34}}, 10 * weight);
}
Shape CharacterHon(double weight = 1) {  // 本
    return Stroke({{-36, 18}, {36, 18}}, 8 * weight) | Stroke({{0, 40}, {0, -38}}, 9 * weight) |
           Stroke({{-3, 14}, {-34, -20}}, 8 * weight) | Stroke({{3, 14}, {34, -20}}, 8 * weight) |
           Stroke({{-14, -20}, {14, -20}}, 8 * weight);
}
Shape CharacterKichi(double weight = 1) {  // 吉
    const double frame = 4.5 * weight;  // half the width of the mouth's strokes
    return Stroke({{-34, 30}, {34, 30}}, 8 * weight) | Stroke({{0, 44}, {0, 10}}, 8 * weight) |
           Stroke({{-22, 10}, {22, 10}}, 7 * weight) |
           (Box(0, -22, 24 + frame - 4.5, 18 + frame - 4.5) - Box(0, -20, 15 - frame + 4.5, 10 - frame + 4.5));
}
Shape CharacterYama(double weight = 1) {  // 山
    return Stroke({{0, 40}, {0, -32}}, 9 * weight) | Stroke({{-32, 16}, {-32, -32}, {32, -32}, {32, 16}}, 9 * weight);
}
Shape CharacterNaka(double weight = 1) {  // 中
    const double frame = 4.5 * weight;
    return (Box(0, 4, 34 + frame - 4.5, 20 + frame - 4.5) - Box(0, 4, 25 - frame + 4.5, 12 - frame + 4.5)) |
           Stroke({{0, 42}, {0, -42}}, 9 * weight);
}

// A tapping mallet lying on its side, its head banded.
Shape Mallet() {
    const Shape head = Rotate(Box(-8, 14, 26, 18) - Box(-8, 14, 18, 3) , 30, 0, 0);
    const Shape bands = Rotate(Box(-25, 14, 2, 18) | Box(9, 14, 2, 18), 30, 0, 0);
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
        ribs = ribs | Capsule(6, -4, -8 + 30 * std::cos(a + 1.4), 10 + 30 * std::sin(a + 1.4), 1.6);
    }
    const Shape handle = Stroke({{8, -8}, {40, -42}}, 7);
    return face | (ribs & Disc(-8, 10, 30)) | handle | Disc(6, -6, 5);
}

// A wave rearing up and curling over to the left: a broad body lined white along its sweep, the curl
// rolling in on itself, the crest breaking into fingers of foam, the sea below.
Shape CurlingWave() {
    const Shape body = (Disc(6, -2, 42) - Disc(-6, 8, 24)) & LeftOf(-50, -30, 50, -30) & LeftOf(-44, 30, -10, -40);
    const Shape curl = Arc(-6, 8, 15, 7, 60, 240) | Disc(-6 + 15 * std::cos(Radians(300)), 8 + 15 * std::sin(Radians(300)), 5);
    Shape foam = Nothing();
    for (int i = 0; i < 5; ++i) {
        const double a = Radians(108 + 18.0 * i);
        foam = foam | Capsule(6 + 38 * std::cos(a), -2 + 38 * std::sin(a), 6 + 47 * std::cos(a + 0.12), -2 + 47 * std::sin(a + 0.12), 4);
    }
    const Shape lines = Arc(6, -2, 33, 3, 300, 110) | Arc(6, -2, 25, 3, 290, 80);
    const Shape sea = [](P p) { return std::abs(p.y + 38 - 3 * std::sin(p.x * 2 * kPi / 24)) <= 4; };
    return (((body - lines) | curl | foam | sea) & Disc(0, 0, 49.6));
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
    const Shape sideVeins = Capsule(0, -26, -9, -34, 1.4) | Capsule(0, -26, 9, -34, 1.4) | Capsule(-18, -19, -24, -29, 1.4) |
                            Capsule(18, -19, 24, -29, 1.4) | Capsule(-28, -23, -34, -32, 1.4) | Capsule(28, -23, 34, -32, 1.4);
    const Shape leaves = (VeinedLeaf({0, -14}, {0, -46}, 34) | VeinedLeaf({-4, -12}, {-44, -30}, 26) |
                          VeinedLeaf({4, -12}, {44, -30}, 26)) - sideVeins;
    auto stalk = [](double x, double top, int flowers) {
        Shape s = Box(x, (top - 8) / 2, 1.7, (top + 8) / 2);
        for (int i = 0; i < flowers; ++i) {
            const double y = top - i * 10;
            s = s | Disc(x, y, 4.6) | Disc(x - 5.6, y - 4, 3.8) | Disc(x + 5.6, y - 4, 3.8);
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

// Wisteria hanging from a bough that arches over the top: leaves along the bough, and on each side a
// cluster of blossoms narrowing as it hangs and curling in towards the middle at its foot.
Shape HangingWisteria() {
    const Shape bough = Arc(0, -4, 44, 6, 40, 100);
    Shape cluster = Nothing(), petals = Nothing();
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        const double x = -36 + 10 * t + 18 * t * t, y = 26 - 66 * t;
        const double r = 8 - 3 * t;
        cluster = cluster | Disc(x, y, r);
        if (i < 6) {
            petals = petals | Arc(x, y - r * 0.25, r * 0.95, 2.2, 215, 110);
        }
    }
    const Shape leaves = LeafBetween({-22, 39}, {-44, 20}, 9) | LeafBetween({-8, 43}, {-20, 24}, 8) | LeafBetween({-14, 42}, {-2, 28}, 7);
    const Shape half = (cluster - petals) | leaves;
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
        petal = petal - Triangle({i * 5.0 - 2, 46}, {i * 5.0 + 2, 46}, {i * 5.0, 38.0 - std::abs(i)});
    }
    return (Around(petal - Capsule(0, 12, 0, 30, 1.5), 5, 0) - Disc(0, 0, 9)) | Disc(0, 0, 5);
}

// Two doves facing each other, wings raised.
Shape FacingDoves() {
    const Shape body = Ellipse(-22, -6, 16, 12);
    const Shape head = Disc(-10, 12, 8);
    const Shape beak = Triangle({-3, 15}, {6, 10}, {-4, 8});
    const Shape wing = Polygon({{-26, 0}, {-40, 36}, {-30, 40}, {-14, 4}});
    const Shape tail = Polygon({{-34, -10}, {-48, -26}, {-38, -28}, {-26, -16}});
    const Shape feet = Stroke({{-20, -18}, {-18, -28}}, 3.8);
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
        ribs = ribs | Capsule(0, 40, i * 18.0, -2, 1.5);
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

// A general's war fan held slanting: a black face, round above and narrowing to a neck, with a fine
// white line inside its edge and the sun and the moon cut out of it; a banded handle and a tassel.
Shape WarFan() {
    const Shape face = Ellipse(0, 14, 30, 24) | Polygon({{-24, 4}, {24, 4}, {7, -20}, {-7, -20}}) | Disc(0, -22, 7);
    const Shape line = Inset(face, 3.5) - Inset(face, 5.8);
    const Shape sun = Disc(-10, 16, 7);
    const Shape moon = Disc(10, 16, 7) - Disc(13, 19, 5.5);
    const Shape handle = (Box(0, -36, 4.5, 9) - Box(0, -32, 5, 1.2)) | Disc(0, -45, 4.5);
    return Rotate((face - line - sun - moon) | handle, -28, 0, 0) & Disc(0, 0, 49.6);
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
    constexpr Drawn kKage = Drawn::Kage;
    add({"一つ巴", "One Comma", "一巴", "한 소용돌이"}, Kage(OneTomoe(46, 22, 300)));
    add({"丸に一つ巴", "One Comma in a Circle", "圆中一巴", "원 안의 한 소용돌이"}, Framed(Frame::Circle, OneTomoe(46, 22, 300), 0.8, 5.25, kKage));
    add({"千鳥", "Plover", "千鸟", "물떼새"}, Kage(Plover()));
    add({"丸に千鳥", "Plover in a Circle", "圆中千鸟", "원 안의 물떼새"}, Framed(Frame::Circle, Plover(), 0.8, 4.75, kKage));
    add({"揚羽蝶", "Swallowtail Butterfly", "凤蝶", "호랑나비"}, Swallowtail());
    add({"帆掛け船", "Sailing Boat", "帆船", "돛단배"}, Kage(Sailboat()));
    add({"鶴の丸", "Crane Ring", "鹤丸", "학의 원"}, CraneRing());
    add({"飛び鶴", "Flying Crane", "飞鹤", "나는 학"}, FlyingCrane());
    add({"波に兎", "Rabbit over Waves", "波上兔", "물결 위의 토끼"}, Kage(RabbitOnWave()));
    add({"蜻蛉", "Dragonfly", "蜻蜓", "잠자리"}, Dragonfly());
    add({"富士山", "Mount Fuji", "富士山", "후지산"}, Kage(Fuji()));
    add({"雲に三日月", "Crescent and Cloud", "云间新月", "구름과 초승달"}, Kage(MoonAndCloud()));
    add({"錨", "Anchor", "锚", "닻"}, Kage(Anchor()));
    add({"違い矢", "Crossed Arrows", "交叉箭", "엇갈린 화살"}, CrossedArrows());
    add({"鍵", "Key", "钥匙", "열쇠"}, Kage(Key()));
    add({"瓢箪", "Gourd", "葫芦", "표주박"}, Kage(Gourd()));
    add({"茄子", "Eggplant", "茄子", "가지"}, Kage(Scale(Eggplant(), 1.12)));
    add({"老松", "Old Pine", "老松", "늙은 소나무"}, Pine());
    add({"笹", "Bamboo Leaves", "竹叶", "댓잎"}, BambooLeaves());
    add({"丸に上の字", "The Character for Above in a Circle", "圆中上字", "원 안의 위 상 자"}, Framed(Frame::Circle, CharacterUe(1.6), 0.8, 7.5, kKage));
    add({"丸に大の字", "The Character for Great in a Circle", "圆中大字", "원 안의 큰 대 자"}, Framed(Frame::Circle, CharacterDai(1.6), 0.8, 7.75, kKage));
    add({"隅切り角に本の字", "The Character for Origin in a Cut Square", "切角方中本字", "모 깎은 네모 안의 근본 본 자"}, Framed(Frame::CutCorner, CharacterHon(1.7), 0.8, 6, kKage));
    add({"丸に吉の字", "The Character for Luck in a Circle", "圆中吉字", "원 안의 길할 길 자"}, Framed(Frame::Circle, CharacterKichi(1.6), 0.78, 10.5, kKage));
    add({"菱に山の字", "The Character for Mountain in a Diamond", "菱中山字", "마름모 안의 뫼 산 자"}, Framed(Frame::Diamond, CharacterYama(), 0.62, 9));
    add({"亀甲に中の字", "The Character for Middle in a Tortoise Shell", "龟甲中字", "거북 등 안의 가운데 중 자"}, Framed(Frame::Hexagon, CharacterNaka(1.7), 0.72, 6, kKage));
    add({"打ち出の小槌", "Lucky Mallet", "万宝槌", "요술 방망이"}, Kage(Mallet()));
    add({"団扇", "Round Fan", "团扇", "둥근 부채"}, RoundFan());
    add({"荒波", "Breaking Wave", "怒涛", "거친 파도"}, CurlingWave());
    add({"雲", "Cloud", "云", "구름"}, Kage(Cloud()));
    add({"亀", "Tortoise", "龟", "거북"}, Tortoise());
    add({"丸に雀", "Sparrow in a Circle", "圆中雀", "원 안의 참새"}, Framed(Frame::Circle, Sparrow(), 0.8, 9.25, kKage));
    add({"鈴", "Bell", "铃", "방울"}, Kage(Bell()));
    add({"独楽", "Spinning Top", "陀螺", "팽이"}, Kage(SpinningTop()));
    add({"抱き柏", "Embracing Oak Leaves", "抱柏", "안은 떡갈잎"}, EmbracingOak());
    add({"蔦", "Ivy", "常春藤", "담쟁이"}, Kage(IvyLeaf()));
    add({"五三の桐", "Paulownia", "五三桐", "오동"}, Paulownia());
    add({"桜", "Cherry Blossom", "樱花", "벚꽃"}, Kage(CherryBlossom()));
    add({"下がり藤", "Hanging Wisteria", "下垂藤", "늘어진 등나무"}, HangingWisteria());
    add({"抱き茗荷", "Embracing Ginger Buds", "抱茗荷", "안은 양하"}, Kage(EmbracingGinger()));
    add({"丸に違い鷹の羽", "Crossed Hawk Feathers in a Circle", "圆中交叉鹰羽", "원 안의 엇갈린 매 깃"},
        Framed(Frame::Circle, CrossedFeathers(), 0.8, 9.5));
    add({"十六菊", "Sixteen-Petal Chrysanthemum", "十六瓣菊", "열여섯 잎 국화"}, Chrysanthemum());
    add({"撫子", "Fringed Pink Flower", "石竹花", "패랭이꽃"}, Pink());
    add({"対い鳩", "Facing Doves", "对鸽", "마주 보는 비둘기"}, Kage(FacingDoves()));
    add({"蟹", "Crab", "蟹", "게"}, Crab());
    add({"傘", "Umbrella", "伞", "우산"}, Umbrella());
    add({"菱に一つ巴", "One Comma in a Diamond", "菱中一巴", "마름모 안의 한 소용돌이"}, Framed(Frame::Diamond, OneTomoe(46, 22, 300), 0.7, 5, kKage));
    add({"雁金", "Wild Goose", "雁", "기러기"}, WildGoose());
    add({"軍配団扇", "War Fan", "军配团扇", "군배 부채"}, WarFan());
    add({"違い鎌", "Crossed Sickles", "交叉镰", "엇갈린 낫"}, CrossedSickles());
    add({"丸に帆掛け船", "Sailing Boat in a Circle", "圆中帆船", "원 안의 돛단배"}, Framed(Frame::Circle, Sailboat(), 0.8, 4.25, kKage));
    add({"亀甲に蜻蛉", "Dragonfly in a Tortoise Shell", "龟甲蜻蜓", "거북 등 안의 잠자리"}, Framed(Frame::Hexagon, Dragonfly(false), 0.72, 5, kKage));
    add({"隅切り角に桜", "Cherry Blossom in a Cut Square", "切角方中樱花", "모 깎은 네모 안의 벚꽃"},
        Framed(Frame::CutCorner, CherryBlossom(), 0.78, 5, kKage));
}

}  // namespace content
