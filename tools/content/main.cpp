// Writes the game's generated content into an assets folder: the crest atlas and master data
// (every stage checked by line logic, given its kind and rated), the stage placeholders, and the
// sounds, the app's icons; and a contact sheet of all crests for review.
//
//     kenmora_content ASSETS_DIR [--sheet FILE] [--focus CREST,CREST...] [--report]

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Crests.h"
#include "MadeCrest.h"
#include "AppIcon.h"
#include "Png.h"
#include "Sounds.h"
#include "UiArt.h"

namespace {

using namespace content;

constexpr int kPerRow = 10;  // crests per row of the atlas sheet

// The crest's centre lies half a pixel right of and a quarter below the picture's: a crest that is the
// same under a turn or a mirror then has no two stages alike, because no turn or mirror about its
// centre carries the grid of stages onto itself.
Bitmap Draw(const CrestDesign& design) {
    Bitmap bits(kCrest * kCrest);
    for (int y = 0; y < kCrest; ++y) {
        for (int x = 0; x < kCrest; ++x) {
            const content::shapes::P p{x + 0.5 - (kCrest / 2.0 + 0.5), (kCrest / 2.0 - 0.25) - (y + 0.5)};
            bits[static_cast<size_t>(x + y * kCrest)] = design.picture(p);
        }
    }
    return bits;
}

// The app's icon: the plum bowl drawn solid and centred, whatever the collection opens with.
Bitmap IconPicture() {
    using namespace content::shapes;
    const Shape plumBowl = Around(Disc(0, 30, 16.5), 5, 0) | Disc(0, 0, 8.5);
    Bitmap bits(kCrest * kCrest);
    for (int y = 0; y < kCrest; ++y) {
        for (int x = 0; x < kCrest; ++x) {
            bits[static_cast<size_t>(x + y * kCrest)] = plumBowl({x + 0.5 - kCrest / 2.0, kCrest / 2.0 - (y + 0.5)});
        }
    }
    return bits;
}

// The collection's order: the crests whose puzzles go least deep on average first, and a first crest
// without a stage above the middle level.
std::vector<const MadeCrest*> CollectionOrder(const std::vector<MadeCrest>& crests) {
    std::vector<const MadeCrest*> order;
    for (const MadeCrest& crest : crests) {
        order.push_back(&crest);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const MadeCrest* a, const MadeCrest* b) { return a->AverageDepth() < b->AverageDepth(); });
    const auto gentle = std::find_if(order.begin(), order.end(), [](const MadeCrest* c) { return c->HighestLevel() <= 3; });
    if (gentle == order.end()) {
        throw std::runtime_error("no crest keeps every stage at level 3 or below to open the collection");
    }
    std::rotate(order.begin(), gentle, gentle + 1);
    return order;
}

// Binary mode keeps each newline a single byte on every platform. A stream that failed to open
// stays failed, so the one check after writing also reports a bad path.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Only quotes and backslashes are escaped, which is enough for JSON strings as long as the names
// hold no control characters such as a newline. Other bytes, UTF-8 included, pass through
// unchanged.
std::string Escape(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Joins numbers as a JSON array: 5, 0, 1 gives [5,0,1], and an empty vector gives [].
template <class T>
std::string List(const std::vector<T>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += std::to_string(values[i]) + (i + 1 < values.size() ? "," : "");
    }
    return out + "]";
}

// The atlas of every stage's picture, crests ten to a row in the order they were added, and its index.
void WriteAtlas(const std::filesystem::path& folder, const std::vector<MadeCrest>& crests) {
    const int count = static_cast<int>(crests.size());
    const int sheetW = kPerRow * kCrest;
    // Rounds up to whole rows: 23 crests need 3 rows, so the sheet is 1000 by 300 pixels.
    const int sheetH = ((count + kPerRow - 1) / kPerRow) * kCrest;
    std::vector<std::uint8_t> atlas(static_cast<size_t>(sheetW) * static_cast<size_t>(sheetH) * 4, 0);
    std::string index = "{\"image\":\"KamonData Atlas.png\",\"sprites\":[\n";
    for (const MadeCrest& crest : crests) {
        // Slot 13 sits in column 3 of row 1, so its corner is at (300, 100).
        const int ax = (crest.slot % kPerRow) * kCrest, ay = (crest.slot / kPerRow) * kCrest;
        for (int y = 0; y < kCrest; ++y) {
            for (int x = 0; x < kCrest; ++x) {
                if (crest.picture[static_cast<size_t>(x + y * kCrest)]) {
                    // Only alpha is set, so the ink is black on a transparent sheet.
                    atlas[(static_cast<size_t>(ay + y) * static_cast<size_t>(sheetW) + static_cast<size_t>(ax + x)) * 4 + 3] = 255;
                }
            }
        }
        for (int stage = 0; stage < kStages; ++stage) {
            const int row = stage / kStagesPerSide, column = stage % kStagesPerSide;
            // Rows and columns in sprite names count from 1: stage 7 of slot 13 ends in _2_3 and
            // lies at x 340, y 120. The name goes in without Escape, so it must need no escaping.
            // The width and height are written as literal 20s and must follow kStage if that
            // changes.
            index += "{\"name\":\"" + crest.design->name + "_" + std::to_string(row + 1) + "_" +
                     std::to_string(column + 1) + "\",\"x\":" + std::to_string(ax + column * kStage) +
                     ",\"y\":" + std::to_string(ay + row * kStage) + ",\"w\":20,\"h\":20}";
            // JSON allows no comma after the last entry. The test goes by slot, so it relies on
            // crests being passed in slot order with the highest slot last.
            index += crest.slot == count - 1 && stage == kStages - 1 ? "\n" : ",\n";
        }
    }
    index += "]}\n";
    content::WritePng(folder / "KamonData Atlas.png", sheetW, sheetH, atlas);
    WriteText(folder / "KamonData Atlas.json", index);
}

// The master data: one entry a crest in collection order, with its names, stage kinds and levels.
std::string MasterText(const std::vector<const MadeCrest*>& order) {
    // Entries follow the collection order while the atlas follows slots, so position does not link
    // the two; the shared design name does, as it also begins each sprite's name.
    std::string master = "{\"kamonMasters\":[\n";
    for (std::size_t i = 0; i < order.size(); ++i) {
        const MadeCrest& crest = *order[i];
        const CrestDesign& design = *crest.design;
        master += "{\"kamonName\":\"" + design.name + "\",\"kamonJpnName\":\"" + Escape(design.jpnName) +
                  "\",\"kamonEngName\":\"" + Escape(design.engName) + "\",\"kamonChnName\":\"" +
                  Escape(design.chnName) + "\",\"kamonKorName\":\"" + Escape(design.korName) +
                  "\",\"stageKind\":" + List(crest.plan.kinds) + ",\"stageLevel\":" + List(crest.plan.levels) + "}";
        master += i + 1 < order.size() ? ",\n" : "\n";
    }
    return master + "]}\n";
}

// The five placeholder pictures, 20 by 20 pixel art: a question mark, framed or inverted, with
// arrows for the mirrored kinds.
void WritePlaceholders(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    static const char* kQuestion[] = {
        "..######..", ".########.", "###....###", "##......##", "........##", ".......###",
        ".....####.", "....####..", "....###...", "....###...", "..........", "....###...", "....###...",
    };
    // Draws one placeholder and writes it at once. The question mark is 10 wide and 13 high, and
    // every mark is set by coordinates without a range check, so offsets must keep it inside the
    // 20 by 20 grid.
    auto make = [&](const char* name, bool inverted, bool horizontal, bool vertical) {
        std::vector<bool> ink(kStage * kStage, false);
        auto set = [&](int x, int y) { ink[static_cast<size_t>(x + y * kStage)] = true; };
        // The mark is centred at column 5 unless an arrow needs room. Moved to column 3 it ends at
        // column 12, clear of the vertical arrow in columns 15 to 19; moved to row 1 it ends at
        // row 13, clear of the horizontal arrow in rows 15 to 19.
        const int qx = horizontal || vertical ? 3 : 5, qy = horizontal ? 1 : 3;
        for (int y = 0; y < 13; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (kQuestion[y][x] == '#') {
                    set(qx + x, qy + y);
                }
            }
        }
        if (horizontal) {  // a double arrow along the bottom
            for (int x = 2; x < 18; ++x) {
                set(x, 17);
            }
            // The heads open two cells to either side of row 17, reaching row 19, the last one; a
            // longer head would leave the grid.
            for (int d = 1; d <= 2; ++d) {
                set(2 + d, 17 - d), set(2 + d, 17 + d), set(17 - d, 17 - d), set(17 - d, 17 + d);
            }
        }
        if (vertical) {  // a double arrow down the right side
            for (int y = 2; y < 18; ++y) {
                set(17, y);
            }
            for (int d = 1; d <= 2; ++d) {
                set(17 - d, 2 + d), set(17 + d, 2 + d), set(17 - d, 17 - d), set(17 + d, 17 - d);
            }
        }
        if (!horizontal && !vertical) {  // a frame of dashes round the question
            for (int i = 0; i < kStage; ++i) {
                // Two cells on, two off: 0 and 1 are drawn, 2 and 3 are not, and so on to 16 and
                // 17 drawn, 18 and 19 not.
                if ((i / 2) % 2 == 0) {
                    set(i, 0), set(i, 19), set(0, i), set(19, i);
                }
            }
        }
        std::vector<std::uint8_t> rgba(kStage * kStage * 4, 0);
        for (int i = 0; i < kStage * kStage; ++i) {
            // Comparing with inverted swaps ink and ground, so the inverted picture is opaque
            // everywhere except the question mark and the frame.
            const bool on = ink[static_cast<size_t>(i)] != inverted;
            rgba[static_cast<size_t>(i) * 4 + 3] = on ? 255 : 0;
        }
        content::WritePng(folder / (std::string(name) + ".png"), kStage, kStage, rgba);
    };
    make("_SpriteTarget", false, false, false);
    make("_SpriteTargetHanten", true, false, false);
    make("_SpriteHatenaH", false, true, false);
    make("_SpriteHatenaV", false, false, true);
    make("_SpriteHatenaHV", false, true, true);
}


constexpr const char* kUsage = "usage: kenmora_content ASSETS_DIR [--sheet FILE] [--focus CREST,CREST...] [--report]\n";

// Reads the command line into its parts; false, with a line on standard error, when it does not fit.
bool ReadArguments(const std::vector<std::string>& arguments, std::filesystem::path& assets,
                   std::filesystem::path& sheetFile, std::vector<std::string>& focus, bool& report) {
    // Results are stored as they are read, so after a false return the outputs may be partly
    // filled. The caller must pass assets in empty, because a non-empty path is taken as a folder
    // already given.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.empty() || argument[0] != '-') {
            if (!assets.empty()) {
                std::cerr << "kenmora_content: one assets folder only, not also \"" << argument << "\"\n";
                return false;
            }
            assets = argument;
            continue;
        }
        if (argument == "--report") {
            report = true;
            continue;
        }
        if (argument != "--sheet" && argument != "--focus") {
            std::cerr << "kenmora_content: unknown option \"" << argument << "\"\n";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            std::cerr << "kenmora_content: " << argument << " needs a value\n";
            return false;
        }
        // Takes the next argument whatever it looks like, even one starting with a dash. A second
        // --sheet replaces the first, while a second --focus adds to the list.
        const std::string& value = arguments[++i];
        if (argument == "--sheet") {
            sheetFile = value;
            continue;
        }
        // Cuts off one item per turn: "3,k12" gives "3" and then "k12". A trailing comma is
        // accepted because the rest is then empty, but "3,,4" fails on its empty item.
        for (std::string list = value; !list.empty();) {
            const auto comma = list.find(',');
            const std::string item = list.substr(0, comma);
            // A crest's number in the collection from 1, or its key name.
            const std::size_t digitsFrom = !item.empty() && item[0] == 'k' ? 1 : 0;
            int number = 0;
            const auto read = std::from_chars(item.data() + digitsFrom, item.data() + item.size(), number);
            // The whole item must be a number: "12a" stops early, "k" alone has no digits, an
            // overflowing value sets the error code, and zero or a negative is below 1.
            if (read.ec != std::errc() || read.ptr != item.data() + item.size() || number < 1) {
                std::cerr << "kenmora_content: --focus needs crest numbers from 1 or key names, not \"" << item
                          << "\"\n";
                return false;
            }
            // The text is kept as typed, prefix included, since "12" is a place in the collection
            // and "k12" a key name.
            focus.push_back(item);
            list = comma == std::string::npos ? "" : list.substr(comma + 1);
        }
    }
    if (assets.empty()) {
        std::cerr << "kenmora_content: the assets folder to write is missing\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        std::cout << kUsage;
        return 0;
    }
    std::filesystem::path assets;
    std::filesystem::path sheetFile;
    std::vector<std::string> focus;  // crests drawn larger on the sheet
    bool report = false;     // a line for each crest
    if (!ReadArguments(arguments, assets, sheetFile, focus, report)) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const auto begin = std::chrono::steady_clock::now();
        const std::vector<CrestDesign> designs = content::AllCrests();
        std::vector<MadeCrest> crests;
        PlayedPuzzles played;
        int repaired = 0, unrepaired = 0;  // pixels changed for line logic; stages it could not be given
        for (const CrestDesign& design : designs) {
            MadeCrest made;
            made.design = &design;
            made.slot = static_cast<int>(crests.size());
            made.picture = Draw(design);
            for (int stage = 0; stage < kStages; ++stage) {
                const int flips = Repair(made.picture, stage);
                repaired += std::max(flips, 0);
                unrepaired += flips < 0;
            }
            made.plan = PlanCrest(made.picture, design.name, played);
            crests.push_back(std::move(made));
        }
        const std::vector<const MadeCrest*> order = CollectionOrder(crests);

        std::filesystem::create_directories(assets / "kamonDataAtlas");
        std::filesystem::create_directories(assets / "levels");
        WriteAtlas(assets / "kamonDataAtlas", crests);
        WriteText(assets / "levels" / "master.json", MasterText(order));
        WritePlaceholders(assets / "ui" / "placeholders");
        content::WriteUiArt(assets / "ui");
        content::WriteSounds(assets / "sounds");
        content::WriteAppIcons(assets / "icons", IconPicture());
        if (!sheetFile.empty()) {
            WriteContactSheet(sheetFile, order, focus);
        }
        PrintSummary(order, repaired, report);
        if (unrepaired > 0) {
            std::printf("%d stages line logic could not be given are Open: redraw them\n", unrepaired);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf("written in %.2f s\n", seconds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kenmora_content: " << error.what() << '\n';
        return 1;
    }
}
