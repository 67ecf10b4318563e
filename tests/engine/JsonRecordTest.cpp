// The JSON form of saved records: field order, zero values for missing members, strict types,
// and floats that read back exactly.

#include "engine/core/JsonRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstring>
#include <random>

namespace {

// The gap before 7 shows that the stored number is the enumerator's value and not its position.
enum class Colour : int { Red = 0, Green = 1, Blue = 7 };

struct Inner {
    int a = 0;
    std::vector<int> list;
    // The names and order of a record's members are given once here, for writing and reading
    // alike. Because self is a deduced reference, it can bind to a const record as well as to one
    // being filled.
    static void Fields(auto& self, auto&& field) {
        field("a", self.a);
        field("list", self.list);
    }
};

// Holds one member of each kind the format supports, including a record inside a record and a list
// of records. The initialisers matter: they are the values a member keeps when the text lacks it.
struct Sample {
    std::string version;
    std::string name;
    int count = 0;
    float volume = 0;
    bool on = false;
    Colour colour = Colour::Red;
    std::vector<Inner> inners;
    Inner single;
    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("name", self.name);
        field("count", self.count);
        field("volume", self.volume);
        field("on", self.on);
        field("colour", self.colour);
        field("inners", self.inners);
        field("single", self.single);
    }
};

using engine::json::FromJson;
using engine::json::ToJson;

TEST(JsonRecord, WritesOneLineWithMembersInFieldOrder) {
    Sample sample;
    sample.version = "1.1.0";
    sample.name = "k001";
    sample.count = -3;
    sample.volume = -15.0f;
    sample.on = true;
    sample.colour = Colour::Blue;
    // Inner is an aggregate, so {1, {2, 3}} sets a to 1 and list to 2 and 3; the second item has
    // an empty list, which must still be written as [].
    sample.inners = {{1, {2, 3}}, {4, {}}};
    sample.single = {5, {6}};
    EXPECT_EQ(ToJson(sample),
              R"({"version":"1.1.0","name":"k001","count":-3,"volume":-15,"on":true,"colour":7,)"
              R"("inners":[{"a":1,"list":[2,3]},{"a":4,"list":[]}],"single":{"a":5,"list":[6]}})");
}

TEST(JsonRecord, RoundTripsEveryKindOfField) {
    Sample sample;
    // The quote, backslash, newline, tab and control byte all need escaping inside a JSON text,
    // while the kanji check that multi-byte characters survive.
    sample.name = "家紋 \"quoted\" \\ back\nline\t\x01";
    sample.count = 2147483647;
    sample.volume = 0.1f;
    sample.on = true;
    sample.colour = Colour::Green;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    sample.inners = {{-2147483647 - 1, {0}}};
    const auto text = ToJson(sample);
    // The newline in the name must be written as an escape, so the record stays on one line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto back = FromJson<Sample>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, sample.name);
    EXPECT_EQ(back->count, sample.count);
    EXPECT_EQ(back->volume, sample.volume);
    EXPECT_EQ(back->on, true);
    EXPECT_EQ(back->colour, Colour::Green);
    ASSERT_EQ(back->inners.size(), 1u);
    EXPECT_EQ(back->inners[0].a, -2147483647 - 1);
}

TEST(JsonRecord, MissingMembersKeepZeroValuesAndUnknownOnesAreIgnored) {
    // The unknown members hold a nested list and sit at two depths, so a whole value must be
    // skipped, inside single as well as at the top.
    const auto record = FromJson<Sample>(R"({"name":"x","extra":[1,{"deep":true}],"single":{"zzz":1}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "x");
    EXPECT_EQ(record->count, 0);
    EXPECT_EQ(record->on, false);
    EXPECT_EQ(record->volume, 0.0f);
    EXPECT_TRUE(record->inners.empty());
    EXPECT_EQ(record->single.a, 0);
}

TEST(JsonRecord, RejectsTextsThatDoNotFitTheRecord) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A reason starts with the path to the misfit, counting items from 0: in inners[1].list[1] it
    // is the text "2" in the second item's list. 2147483648 is one past the largest int and gets
    // the message with the range, while 1e19, too large even for a signed 64-bit integer, gets the
    // plain one.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"name\":", "not valid JSON"},
        {"[1,2]", "record: expected an object"},
        {"null", "record: expected an object"},
        {R"({"name":3})", "name: expected a text"},
        {R"({"count":"3"})", "count: expected an integer"},
        {R"({"count":1.5})", "count: expected an integer"},
        {R"({"count":2147483648})", "count: expected an integer from -2147483648 to 2147483647"},
        {R"({"count":-2147483649})", "count: expected an integer from -2147483648 to 2147483647"},
        {R"({"count":1e19})", "count: expected an integer"},
        {R"({"volume":"loud"})", "volume: expected a number"},
        {R"({"volume":1e300})", "volume: expected a number in range"},
        {R"({"on":1})", "on: expected true or false"},
        {R"({"colour":null})", "colour: expected an integer"},
        {R"({"inners":{}})", "inners: expected a list"},
        {R"({"inners":[{"a":1},{"list":[1,"2"]}]})", "inners[1].list[1]: expected an integer"},
        {R"({"single":[]})", "single: expected an object"},
    };
    for (const auto& c : cases) {
        // A new error for each case keeps an earlier message from passing for this one.
        engine::json::ReadError error;
        EXPECT_FALSE(FromJson<Sample>(c.text, &error)) << c.text;
        EXPECT_EQ(error.message, c.reason) << c.text;
    }
}

enum class Level : int { Low = 0, High = 2 };

// Adds to plain fields the two ways of limiting a number: a Range given with the field, and an
// EnumRange declared for the enumeration's type.
struct Stored {
    int points = 0;
    Level level = Level::Low;
    std::vector<Level> levels;
    std::vector<Inner> inners;
    std::string name;
    static void Fields(auto& self, auto&& field) {
        // Both bounds are inclusive: 9999 is read and 10000 is refused.
        field("points", self.points, engine::json::Range{0, 9999});
        field("level", self.level);
        field("levels", self.levels);
        field("inners", self.inners);
        field("name", self.name);
    }
};

}  // namespace

// A specialisation must be declared before anything instantiates the template for Level, so it
// stands ahead of the first FromJson<Stored>. It cannot be declared inside the unnamed namespace,
// which is therefore closed and opened again around it. Its min and max supply the "from 0 to 2"
// in the messages.
template <>
struct engine::json::EnumRange<Level> {
    static constexpr bool known = true;
    static constexpr int min = 0;
    static constexpr int max = 2;
};

namespace {

TEST(JsonRecord, AnIntegralNumberFitsAnIntegerField) {
    // What counts is the value and not the spelling: 250.0 and 1e0 have no fractional part and are
    // read as 250 and 1, whereas 1.5 is refused for the same field.
    const auto record = FromJson<Sample>(R"({"count":250.0,"colour":1e0})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->count, 250);
    EXPECT_EQ(record->colour, Colour::Green);
}

TEST(JsonRecord, RangesAndEnumerationValuesAreChecked) {
    engine::json::ReadError error;
    EXPECT_FALSE(FromJson<Stored>(R"({"points":10000})", &error));
    EXPECT_EQ(error.message, "points: expected an integer from 0 to 9999");
    EXPECT_FALSE(FromJson<Stored>(R"({"level":3})", &error));
    EXPECT_EQ(error.message, "level: expected an integer from 0 to 2");
    EXPECT_EQ(FromJson<Stored>(R"({"points":9999,"level":2})")->points, 9999);
}

// A repairing read keeps every member that fits and lists the rest, which keep their zero values:
// a list keeps its other items, with a value that does not fit in its place.
TEST(JsonRecord, ARepairingReadKeepsWhatFitsAndListsTheRest) {
    engine::json::ReadError error;
    const auto record = FromJson<Stored>(
        R"({"points":null,"level":9,"levels":[2,"x",1.5,0],"inners":[{"a":"no","list":[1]},7,{"a":3}],"name":"kept"})",
        &error, engine::json::Mode::Repair);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->points, 0);
    EXPECT_EQ(record->level, Level::Low);
    // From [2,"x",1.5,0] the two middle items do not fit and become 0, which is Low, so the list
    // keeps its length and the last item its index.
    EXPECT_EQ(record->levels, (std::vector<Level>{Level::High, Level::Low, Level::Low, Level::Low}));
    ASSERT_EQ(record->inners.size(), 2u) << "an item that is not even an object is left out";
    EXPECT_EQ(record->inners[0].a, 0);
    EXPECT_EQ(record->inners[0].list, (std::vector<int>{1}));
    EXPECT_EQ(record->inners[1].a, 3);
    EXPECT_EQ(record->name, "kept");
    // Paths count items as they stand in the text. The 7 is inners[1] here although it is left out
    // of the result, where {"a":3} moves up to index 1.
    EXPECT_EQ(error.misfits, (std::vector<std::string>{
                                 "points: expected an integer",
                                 "level: expected an integer from 0 to 2",
                                 "levels[1]: expected an integer",
                                 "levels[2]: expected an integer",
                                 "inners[0].a: expected an integer",
                                 "inners[1]: expected an object",
                             }));
    EXPECT_FALSE(FromJson<Stored>("[1]", &error, engine::json::Mode::Repair)) << "not an object: beyond repair";
}

TEST(JsonRecord, FloatsAreTheShortestTextThatReadsBackAsTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // One third needs eight digits, 0.33333334, to be told apart from its neighbouring floats,
    // while 0.1 needs just one. Whole values lose their decimal point, and very small or large
    // ones use an exponent.
    const Case cases[] = {
        {0.0f, "0"}, {-15.0f, "-15"}, {0.1f, "0.1"}, {0.3f, "0.3"}, {1.0f / 3.0f, "0.33333334"},
        {123.456f, "123.456"}, {1e-5f, "1e-05"}, {3.4028235e38f, "3.4028235e+38"},
    };
    for (const auto& c : cases) {
        Sample sample;
        sample.volume = c.value;
        const auto text = ToJson(sample);
        // The comma in the searched text marks the end of the number; without it "0" would also
        // match the start of 0.1. It is there because volume is not the last field.
        EXPECT_NE(text.find(std::string("\"volume\":") + c.text + ","), std::string::npos) << text;
        const auto back = FromJson<Sample>(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->volume, c.value) << c.text;
    }
}

TEST(JsonRecord, SampledFloatBitPatternsReadBackExactly) {
    // The edges of the format: the largest float of either sign, the smallest normal one and the
    // smallest subnormal one.
    std::vector<float> values = {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::max()};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, unlike random numbers from a range, spread the samples over all exponents
        // and both signs.
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    }
    for (const float value : values) {
        // Some bit patterns are infinities or NaNs, which JSON cannot express and which are not
        // expected to read back.
        if (!std::isfinite(value)) {
            continue;
        }
        Sample sample;
        sample.volume = value;
        const auto back = FromJson<Sample>(ToJson(sample));
        ASSERT_TRUE(back);
        // Comparing bits also tells -0 from 0, which == treats as equal. The assertion ends the
        // test at the first mismatch, so one fault does not print thousands of lines.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->volume), std::bit_cast<std::uint32_t>(value)) << value;
    }
}

TEST(JsonRecord, NonFiniteFloatsAreWrittenAsZeroSoTheTextStaysJson) {
    Sample sample;
    // JSON has no notation for infinity, and writing one would make the whole record unreadable;
    // as 0 just this value is lost.
    sample.volume = std::numeric_limits<float>::infinity();
    const auto back = FromJson<Sample>(ToJson(sample));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->volume, 0.0f);
}

}  // namespace
