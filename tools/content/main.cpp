// Writes the game's generated content into an assets folder: the crest atlas and master data
// (every stage checked by line logic and given its kind), the stage placeholders, and the sounds;
// and a contact sheet of all crests for review.
//
//     kenmora_content ASSETS_DIR [--sheet FILE] [--focus N,N...]

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Crests.h"
#include "LineSolver.h"
#include "Png.h"
#include "Sounds.h"
#include "UiArt.h"

namespace {

using content::CrestDesign;

constexpr int kCrest = 100;
constexpr int kStage = 20;
constexpr int kStagesPerSide = 5;
constexpr int kPerRow = 10;  // crests per row of the atlas sheet

enum Kind { Target = 0, Open = 1, TargetHanten = 5 };

using Bitmap = std::vector<bool>;  // kCrest x kCrest, row 0 at the top

Bitmap Draw(const CrestDesign& design) {
    Bitmap bits(kCrest * kCrest);
    for (int y = 0; y < kCrest; ++y) {
        for (int x = 0; x < kCrest; ++x) {
            const content::shapes::P p{x + 0.5 - kCrest / 2.0, kCrest / 2.0 - (y + 0.5)};
            bits[static_cast<size_t>(x + y * kCrest)] = design.picture(p);
        }
    }
    return bits;
}

Bitmap Crop(const Bitmap& crest, int stage) {
    const int ox = (stage % kStagesPerSide) * kStage, oy = (stage / kStagesPerSide) * kStage;
    Bitmap cells(kStage * kStage);
    for (int y = 0; y < kStage; ++y) {
        for (int x = 0; x < kStage; ++x) {
            cells[static_cast<size_t>(x + y * kStage)] = crest[static_cast<size_t>(ox + x + (oy + y) * kCrest)];
        }
    }
    return cells;
}

Bitmap Inverted(const Bitmap& b) {
    Bitmap out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        out[i] = !b[i];
    }
    return out;
}

double Filled(const Bitmap& b) {
    std::size_t n = 0;
    for (const bool v : b) {
        n += v;
    }
    return static_cast<double>(n) / static_cast<double>(b.size());
}

struct StageChoice {
    int kind = Open;
    int passes = 0;
};

// The kind a stage gets: Open when empty; a puzzle of the picture or of its inverse when line logic
// solves it; the inverse where most cells are filled, so the player fills the smaller part.
bool Choose(const Bitmap& cells, StageChoice& choice) {
    const checker::StageReport direct = checker::CheckStage(kStage, kStage, cells);
    if (direct.empty) {
        choice = {Open, 0};
        return true;
    }
    const Bitmap flipped = Inverted(cells);
    const checker::StageReport inverse = checker::CheckStage(kStage, kStage, flipped);
    const bool inverseUsable = inverse.solvable && !inverse.empty;
    if (inverseUsable && (Filled(cells) >= 0.6 || !direct.solvable)) {
        choice = {TargetHanten, inverse.passes};
        return true;
    }
    if (direct.solvable) {
        choice = {Target, direct.passes};
        return true;
    }
    return false;
}

// Changes as few pixels of the stage as it takes for line logic to solve it: each step flips the
// undecided cell that leaves the fewest undecided cells, preferring a flip that agrees with its
// neighbours so the outline stays smooth.
int Repair(Bitmap& crest, int stage, StageChoice& choice) {
    const int ox = (stage % kStagesPerSide) * kStage, oy = (stage / kStagesPerSide) * kStage;
    int flips = 0;
    while (!Choose(Crop(crest, stage), choice)) {
        if (++flips > 24) {
            return -1;
        }
        const Bitmap cells = Crop(crest, stage);
        const checker::StageReport report = checker::CheckStage(kStage, kStage, cells);
        int best = -1;
        double bestScore = 1e9;
        for (int i = 0; i < kStage * kStage; ++i) {
            if (report.cells[static_cast<size_t>(i)] != checker::Cell::Unknown) {
                continue;
            }
            Bitmap trial = cells;
            trial[static_cast<size_t>(i)] = !trial[static_cast<size_t>(i)];
            StageChoice unused;
            const bool done = Choose(trial, unused);
            const int left = done ? 0 : checker::CheckStage(kStage, kStage, trial).undecided;
            const int x = i % kStage, y = i / kStage;
            int agree = 0;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = ox + x + dx, ny = oy + y + dy;
                if (nx >= 0 && ny >= 0 && nx < kCrest && ny < kCrest) {
                    agree += crest[static_cast<size_t>(nx + ny * kCrest)] == trial[static_cast<size_t>(i)];
                }
            }
            const double score = left * 10.0 - agree;
            if (score < bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0) {
            return -1;
        }
        const std::size_t at = static_cast<size_t>(ox + best % kStage + (oy + best / kStage) * kCrest);
        crest[at] = !crest[at];
    }
    return flips;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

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

// The five placeholder pictures, 20 by 20 pixel art: a question mark, framed or inverted, with
// arrows for the mirrored kinds.
void WritePlaceholders(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    static const char* kQuestion[] = {
        "..######..", ".########.", "###....###", "##......##", "........##", ".......###",
        ".....####.", "....####..", "....###...", "....###...", "..........", "....###...", "....###...",
    };
    auto make = [&](const char* name, bool inverted, bool horizontal, bool vertical) {
        std::vector<bool> ink(kStage * kStage, false);
        auto set = [&](int x, int y) { ink[static_cast<size_t>(x + y * kStage)] = true; };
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
                if ((i / 2) % 2 == 0) {
                    set(i, 0), set(i, 19), set(0, i), set(19, i);
                }
            }
        }
        std::vector<std::uint8_t> rgba(kStage * kStage * 4, 0);
        for (int i = 0; i < kStage * kStage; ++i) {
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


constexpr const char* kUsage = "usage: kenmora_content ASSETS_DIR [--sheet FILE] [--focus N,N...]\n";

// Reads the command line into its parts; false, with a line on standard error, when it does not fit.
bool ReadArguments(const std::vector<std::string>& arguments, std::filesystem::path& assets,
                   std::filesystem::path& sheetFile, std::vector<int>& focus) {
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
        if (argument != "--sheet" && argument != "--focus") {
            std::cerr << "kenmora_content: unknown option \"" << argument << "\"\n";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            std::cerr << "kenmora_content: " << argument << " needs a value\n";
            return false;
        }
        const std::string& value = arguments[++i];
        if (argument == "--sheet") {
            sheetFile = value;
            continue;
        }
        for (std::string list = value; !list.empty();) {
            const auto comma = list.find(',');
            const std::string item = list.substr(0, comma);
            int number = 0;
            const auto read = std::from_chars(item.data(), item.data() + item.size(), number);
            if (read.ec != std::errc() || read.ptr != item.data() + item.size() || number < 1) {
                std::cerr << "kenmora_content: --focus needs crest numbers from 1, not \"" << item << "\"\n";
                return false;
            }
            focus.push_back(number);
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
    std::vector<int> focus;  // crests drawn larger on the sheet, by number from 1
    if (!ReadArguments(arguments, assets, sheetFile, focus)) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const auto begin = std::chrono::steady_clock::now();
        const std::vector<CrestDesign> designs = content::AllCrests();
        const int count = static_cast<int>(designs.size());
        const int sheetW = kPerRow * kCrest;
        const int sheetH = ((count + kPerRow - 1) / kPerRow) * kCrest;
        std::vector<std::uint8_t> atlas(static_cast<size_t>(sheetW) * static_cast<size_t>(sheetH) * 4, 0);
        std::string index = "{\"image\":\"KamonData Atlas.png\",\"sprites\":[\n";
        std::string master = "{\"kamonMasters\":[\n";
        std::map<int, int> kinds;
        std::map<int, int> difficulty;
        int repaired = 0;
        std::vector<Bitmap> finals;
        std::vector<std::vector<int>> allKinds;
        for (int c = 0; c < count; ++c) {
            const CrestDesign& design = designs[static_cast<size_t>(c)];
            Bitmap crest = Draw(design);
            std::vector<int> stageKinds;
            for (int stage = 0; stage < kStagesPerSide * kStagesPerSide; ++stage) {
                StageChoice choice;
                const int flips = Repair(crest, stage, choice);
                if (flips < 0) {
                    throw std::runtime_error(design.name + " stage " + std::to_string(stage) +
                                             " cannot be made solvable by line logic; redraw it");
                }
                repaired += flips;
                stageKinds.push_back(choice.kind);
                ++kinds[choice.kind];
                if (choice.kind != Open) {
                    ++difficulty[choice.passes];
                }
            }
            const int ax = (c % kPerRow) * kCrest, ay = (c / kPerRow) * kCrest;
            for (int y = 0; y < kCrest; ++y) {
                for (int x = 0; x < kCrest; ++x) {
                    if (crest[static_cast<size_t>(x + y * kCrest)]) {
                        atlas[(static_cast<size_t>(ay + y) * static_cast<size_t>(sheetW) + static_cast<size_t>(ax + x)) * 4 + 3] = 255;
                    }
                }
            }
            for (int stage = 0; stage < 25; ++stage) {
                const int row = stage / 5, column = stage % 5;
                index += "{\"name\":\"" + design.name + "_" + std::to_string(row + 1) + "_" +
                         std::to_string(column + 1) + "\",\"x\":" + std::to_string(ax + column * kStage) +
                         ",\"y\":" + std::to_string(ay + row * kStage) + ",\"w\":20,\"h\":20}";
                index += c == count - 1 && stage == 24 ? "\n" : ",\n";
            }
            master += "{\"kamonName\":\"" + design.name + "\",\"kamonJpnName\":\"" + Escape(design.jpnName) +
                      "\",\"stageKind\":[";
            for (int s = 0; s < 25; ++s) {
                master += std::to_string(stageKinds[static_cast<size_t>(s)]) + (s < 24 ? "," : "");
            }
            master += c == count - 1 ? "]}\n" : "]},\n";
            finals.push_back(crest);
            allKinds.push_back(stageKinds);
        }
        index += "]}\n";
        master += "]}\n";

        std::filesystem::create_directories(assets / "kamonDataAtlas");
        std::filesystem::create_directories(assets / "levels");
        content::WritePng(assets / "kamonDataAtlas" / "KamonData Atlas.png", sheetW, sheetH, atlas);
        WriteText(assets / "kamonDataAtlas" / "KamonData Atlas.json", index);
        WriteText(assets / "levels" / "master.json", master);
        WritePlaceholders(assets / "ui" / "placeholders");
        content::WriteUiArt(assets / "ui");
        content::WriteSounds(assets / "sounds");

        if (!sheetFile.empty()) {
            // Three pixels per cell; stage lines in grey; inverted stages on blue, open ones on green.
            std::vector<int> shown;
            for (int c = 0; c < count; ++c) {
                shown.push_back(c);
            }
            if (!focus.empty()) {
                shown.clear();
                for (const int f : focus) {
                    shown.push_back(f - 1);
                }
            }
            const int kScale = focus.empty() ? 3 : 6, kCell = kCrest * kScale + 12;
            const int kColumns = focus.empty() ? 8 : 3;
            const int shownCount = static_cast<int>(shown.size());
            const int w = kColumns * kCell, h = ((shownCount + kColumns - 1) / kColumns) * kCell;
            std::vector<std::uint8_t> sheet(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
            for (int slot = 0; slot < shownCount; ++slot) {
                const int c = shown[static_cast<size_t>(slot)];
                const int ox = (slot % kColumns) * kCell + 6, oy = (slot / kColumns) * kCell + 6;
                for (int y = 0; y < kCrest * kScale; ++y) {
                    for (int x = 0; x < kCrest * kScale; ++x) {
                        const int cx = x / kScale, cy = y / kScale;
                        const int stage = (cy / kStage) * 5 + cx / kStage;
                        const int kind = allKinds[static_cast<size_t>(c)][static_cast<size_t>(stage)];
                        std::uint8_t r = 250, g = 250, b = 250;
                        if (kind == TargetHanten) r = 215, g = 228, b = 250;
                        if (kind == Open) r = 225, g = 245, b = 225;
                        if (finals[static_cast<size_t>(c)][static_cast<size_t>(cx + cy * kCrest)]) r = g = b = 20;
                        if ((x % (kStage * kScale) == 0 || y % (kStage * kScale) == 0) && x > 0 && y > 0) r = g = b = 170;
                        const std::size_t at = (static_cast<size_t>(oy + y) * static_cast<size_t>(w) + static_cast<size_t>(ox + x)) * 4;
                        sheet[at] = r, sheet[at + 1] = g, sheet[at + 2] = b, sheet[at + 3] = 255;
                    }
                }
            }
            content::WritePng(sheetFile, w, h, sheet);
        }

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf("%d crests: %d Target, %d TargetHanten, %d Open stages; %d pixels changed for line logic\n",
                    count, kinds[Target], kinds[TargetHanten], kinds[Open], repaired);
        std::printf("difficulty (line passes: stages):");
        for (const auto& [passes, stages] : difficulty) {
            std::printf(" %d:%d", passes, stages);
        }
        std::printf("\nwritten in %.2f s\n", seconds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kenmora_content: " << error.what() << '\n';
        return 1;
    }
}
