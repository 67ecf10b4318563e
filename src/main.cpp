// A text version of the puzzle, played in the terminal, until the windowed game exists.

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "const/CO.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/res/Resources.h"
#include "model/LevelLoader.h"
#include "model/Picmi.h"

namespace {

constexpr const char* kDemoCrest = "demo";

// A ring with a dot in its centre, drawn into the stage images of one crest.
std::shared_ptr<engine::SpriteAtlas> DemoAtlas() {
    constexpr int kSize = CO::GRID_WIDTH * CO::STAGE_WIDTH_BLOCK;
    auto sheet = std::make_shared<engine::PixelImage>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double d = std::hypot(x - 49.5, y - 49.5);
            if ((d > 38 && d < 47) || d < 12) {
                sheet->SetPixel(x, y, {0, 0, 0, 1});
            }
        }
    }
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    for (int stage = 0; stage < CO::STAGE_WIDTH_BLOCK * CO::STAGE_HEIGHT_BLOCK; ++stage) {
        const int row = stage / CO::STAGE_WIDTH_BLOCK;
        const int column = stage % CO::STAGE_WIDTH_BLOCK;
        const float bottom = static_cast<float>((CO::STAGE_HEIGHT_BLOCK - 1 - row) * CO::GRID_HEIGHT);
        atlas->Add({LevelLoader::imageName(kDemoCrest, stage), sheet,
                    {static_cast<float>(column * CO::GRID_WIDTH), bottom, CO::GRID_WIDTH, CO::GRID_HEIGHT}});
    }
    return atlas;
}

std::string Hints(const Streaks::StreakList& list) {
    std::string text;
    for (const auto& streak : list) {
        text += (streak.solved ? "(" : " ") + std::to_string(streak.value) + (streak.solved ? ")" : " ");
    }
    return text;
}

void Print(const Picmi& game) {
    std::cout << "    ";
    for (int x = 0; x < game.width(); ++x) {
        std::cout << static_cast<char>('a' + x);
    }
    std::cout << '\n';
    for (int y = 0; y < game.height(); ++y) {
        std::cout << (y < 10 ? "  " : " ") << y << ' ';
        for (int x = 0; x < game.width(); ++x) {
            const auto state = game.stateAt(x, y);
            std::cout << (state == Board::State::Box ? '#' : state == Board::State::Cross ? 'x' : '.');
        }
        std::cout << "  " << Hints(*game.getRowStreak(y)) << '\n';
    }
    for (int x = 0; x < game.width(); ++x) {
        std::cout << "column " << static_cast<char>('a' + x) << ":" << Hints(*game.getColStreak(x)) << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        int stage = 6;
        if (argc > 2 && std::string(argv[1]) == "--stage") {
            stage = std::stoi(argv[2]);
        }
        const auto folder = engine::DataFolder::Resolve();
        engine::DataFolder::Ensure(folder);
        engine::Preferences::Install(std::make_shared<engine::SqlitePreferencesStore>(folder / "prefs.sqlite3"));
        auto resources = std::make_shared<engine::MemoryResources>();
        resources->AddAtlas(std::string(CO::KAMON_ATLAS_PATH), DemoAtlas());
        engine::Resources::Install(resources);

        const Level level = LevelLoader::load(kDemoCrest, stage, false);
        Picmi game(BoardMap(level.width(), level.height(), level.map()), kDemoCrest, stage, true);
        std::cout << "Kenmora text demo: stage " << stage << (game.boardState().isLoaded() ? " (resumed)" : "")
                  << ". Commands: f COL ROW (fill), x COL ROW (cross), u (back), q (quit); e.g. \"f c 4\".\n";
        Print(game);
        std::string line;
        while (!game.isGameClear() && std::cout << "> " && std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string command, column;
            int row = -1;
            words >> command;
            if (command == "q") {
                break;
            }
            if (command == "u") {
                game.loadState();
            } else if ((command == "f" || command == "x") && words >> column >> row && column.size() == 1 &&
                       !game.outOfBounds(column[0] - 'a', row)) {
                const int x = column[0] - 'a';
                const auto wanted = command == "f" ? Board::State::Box : Board::State::Cross;
                game.saveState();
                game.setState(x, row, game.stateAt(x, row) == wanted ? Board::State::Nothing : wanted);
            } else {
                std::cout << "unknown command\n";
                continue;
            }
            Print(game);
        }
        if (game.isGameClear()) {
            std::cout << "Cleared!\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kenmora: " << error.what() << '\n';
        return 1;
    }
}
