// The shipped content: every stage of every crest, read the way the game reads it, is a puzzle that
// line logic solves alone and that asks something of the player (or an Open stage with nothing to
// give), no puzzle is played twice, the puzzles go deep and the crests are earned, each stage carries
// the checker's rating, its solution replayed through the game wins, and the texts and fonts cover
// everything the game shows.

#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "LineSolver.h"
#include "Measures.h"
#include "StageRating.h"
#include "const/CO.h"
#include "engine/res/FileResources.h"
#include "engine/sdl/SdlImages.h"
#include "records/GameMaster.h"
#include "model/LevelLoader.h"
#include "model/Picmi.h"
#include "support/EngineSupport.h"

namespace {

const std::filesystem::path kAssets = KENMORA_TEST_ASSETS;

// Reads in binary mode, so the bytes arrive unchanged for the comparisons and header checks below.
// A file that cannot be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedContentTest : public ::testing::Test {
protected:
    // The assets are installed before the master is loaded, because the loading goes through the
    // installed resources.
    ShippedContentTest() {
        engine::Resources::Install(std::make_shared<engine::FileResources>(kAssets, engine::DecodeImageFile));
        master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
    }
    ~ShippedContentTest() override { engine::Resources::Install(nullptr); }

    // Flattens a level to one flag per cell, in the order of its map. Only Box counts as filled;
    // any other state becomes false.
    std::vector<bool> Solution(const Level& level) {
        std::vector<bool> cells;
        for (const Board::State s : level.map()) {
            cells.push_back(s == Board::State::Box);
        }
        return cells;
    }

    std::shared_ptr<GameMaster> master;
};

TEST_F(ShippedContentTest, EveryCrestHasANameInEveryLanguageTwentyFiveStagesAndNoUnplayableKinds) {
    ASSERT_GE(master->kamonMasters.size(), 100u);
    std::set<std::string> names;
    for (const KamonMaster& crest : master->kamonMasters) {
        // The set's insert reports false for a name already seen, which is how duplicates show up.
        EXPECT_GE(crest.kamonName.size(), 4u) << crest.kamonName;
        EXPECT_TRUE(names.insert(crest.kamonName).second) << "duplicate " << crest.kamonName;
        for (const std::string* name : {&crest.kamonJpnName, &crest.kamonEngName, &crest.kamonChnName, &crest.kamonKorName}) {
            EXPECT_FALSE(name->empty()) << crest.kamonName;
        }
        // An assertion rather than an expectation: the other tests index stages 0 to 24 of each
        // crest.
        ASSERT_EQ(crest.stageKind.size(), 25u) << crest.kamonName;
        for (const StageKind kind : crest.stageKind) {
            EXPECT_TRUE(kind == StageKind::Target || kind == StageKind::TargetHanten || kind == StageKind::Open)
                << crest.kamonName << " has a stage that can never be completed";
        }
    }
    // Every crest the first collection shipped is still there under its name, so a progress record
    // that names it keeps it.
    for (int i = 1; i <= 55; ++i) {
        // "k%03d" gives four characters for 1 to 55, k001 to k055, so with the terminator it fits
        // in eight.
        char name[8];
        std::snprintf(name, sizeof name, "k%03d", i);
        EXPECT_EQ(names.count(name), 1u) << name;
    }
}

// The shipped stages, read the way the game reads them, with what the checker says of each.
struct ShippedStage {
    // Points into the master's own list, which the fixture keeps alive; the rating test tells
    // crests apart by this address.
    const KamonMaster* crest;
    int stage;
    StageKind kind;
    checker::Picture picture;  // the part image's cells
    checker::Picture puzzle;   // the cells the player fills: the picture, or its inverse
};

// Loads every stage of every crest up front, so the tests built on it only walk the list. Stages
// are stored crest by crest, in stage order.
class ShippedStages : public ShippedContentTest {
protected:
    ShippedStages() {
        for (const KamonMaster& crest : master->kamonMasters) {
            for (int stage = 0; stage < 25; ++stage) {
                const StageKind kind = crest.stageKind[static_cast<size_t>(stage)];
                const Level picture = LevelLoader::load(crest.kamonName, stage, false);
                // The last argument asks for the inverted level. It is true only for TargetHanten,
                // so for the other kinds the puzzle equals the picture.
                const Level puzzle = LevelLoader::load(crest.kamonName, stage, kind == StageKind::TargetHanten);
                stages.push_back({&crest, stage, kind, Solution(picture), Solution(puzzle)});
            }
        }
    }
    static bool Empty(const checker::Picture& p) { return std::none_of(p.begin(), p.end(), [](bool b) { return b; }); }
    // The share of filled cells, from 0 to 1; the picture must have at least one cell. 100 filled
    // cells of 400 give 0.25.
    static double Filled(const checker::Picture& p) {
        return static_cast<double>(std::count(p.begin(), p.end(), true)) / static_cast<double>(p.size());
    }
    // Takes its argument by value, so the flip changes a copy and the stored stage stays as it
    // was.
    static checker::Picture Inverse(checker::Picture p) {
        p.flip();
        return p;
    }
    std::vector<ShippedStage> stages;
};

// What a playable stage asks of the player: a grid filled between 15 % and 75 %, inverted only when
// the picture covers more than half of it (so the player fills the smaller part), that line logic
// solves alone and whose first sweep leaves something to work out.
TEST_F(ShippedStages, EveryPlayableStageIsLineSolvableFilledWithinBoundsAndNotGivenByItsFirstSweep) {
    int playable = 0, hanten = 0;
    for (const ShippedStage& s : stages) {
        if (s.kind == StageKind::Open) {
            continue;
        }
        ++playable;
        hanten += s.kind == StageKind::TargetHanten;
        const std::string where = s.crest->kamonName + " stage " + std::to_string(s.stage);
        const auto solved = checker::CheckStage(20, 20, s.puzzle);
        EXPECT_TRUE(solved.solvable && !solved.empty) << where << ": " << solved.undecided << " cells undecided";
        EXPECT_LT(checker::FirstSweepShare(s.puzzle, 20), 0.95) << where;
        EXPECT_GE(Filled(s.puzzle), 0.15) << where;
        EXPECT_LE(Filled(s.puzzle), 0.75) << where;
        if (s.kind == StageKind::TargetHanten) {
            EXPECT_LT(Filled(s.puzzle), 0.5) << where << " is inverted but the player fills more than half";
        }
    }
    EXPECT_GE(hanten * 10, playable) << "about one playable stage in ten or more is inverted";
}

// No puzzle is played twice anywhere in the game, counting turns, mirrors and inverses; the game holds
// a thousand different ones.
TEST_F(ShippedStages, NoPuzzleIsPlayedTwiceAndTheGameHasAThousand) {
    std::map<std::string, std::string> played;
    for (const ShippedStage& s : stages) {
        if (s.kind == StageKind::Open) {
            continue;
        }
        const std::string where = s.crest->kamonName + " stage " + std::to_string(s.stage);
        const auto [earlier, added] = played.emplace(checker::PuzzleKey(s.puzzle, 20), where);
        EXPECT_TRUE(added) << where << " plays the puzzle of " << earlier->second;
    }
    EXPECT_GE(played.size(), 1000u);
    std::cout << master->kamonMasters.size() << " crests, " << played.size() << " different puzzles\n";
}

// An Open stage that shows a picture has no puzzle to give: each way it could be played either fills
// too little or too much of the grid, is not solved by line logic, is nearly given by its first
// sweep, is a puzzle the game already plays, or nearly repeats (within 12 cells, turned, mirrored,
// inverted or shifted a pixel) a stage its crest plays.
TEST_F(ShippedStages, AnOpenStageWithAPictureHidesNoPuzzleTheGameLacks) {
    std::set<std::string> played;
    std::map<const KamonMaster*, std::vector<checker::Picture>> byCrest;
    for (const ShippedStage& s : stages) {
        if (s.kind != StageKind::Open) {
            played.insert(checker::PuzzleKey(s.puzzle, 20));
            byCrest[s.crest].push_back(s.puzzle);
        }
    }
    for (const ShippedStage& s : stages) {
        if (s.kind != StageKind::Open || Empty(s.picture)) {
            continue;
        }
        for (const bool inverted : {false, true}) {
            const checker::Picture puzzle = inverted ? Inverse(s.picture) : s.picture;
            const bool mayPlay = Filled(puzzle) >= 0.15 && Filled(puzzle) <= 0.75 && (!inverted || Filled(s.picture) > 0.5);
            const auto& crestPuzzles = byCrest[s.crest];
            const bool nearRepeat = std::any_of(crestPuzzles.begin(), crestPuzzles.end(), [&](const checker::Picture& p) {
                return checker::NearestDistance(puzzle, p, 20) <= 12;
            });
            const bool lacking = mayPlay && checker::Depth(puzzle, 20) > 0 && checker::FirstSweepShare(puzzle, 20) < 0.95 &&
                                 played.count(checker::PuzzleKey(puzzle, 20)) == 0 && !nearRepeat;
            EXPECT_FALSE(lacking) << s.crest->kamonName << " stage " << s.stage << (inverted ? " inverted" : "")
                                  << " is a new puzzle but shown from the start";
        }
    }
}

// Each playable stage's stored difficulty is the checker's; Open stages have none. Every level holds a
// tenth of the stages or more, every crest spans three levels or more, the first has nothing above
// the middle one, and the collection grows harder along its length.
TEST_F(ShippedStages, EveryStageHasTheCheckersRatingAndTheCollectionGrowsHarder) {
    std::map<int, int> distribution;
    std::vector<double> averages;
    int playable = 0;
    for (const KamonMaster& crest : master->kamonMasters) {
        ASSERT_EQ(crest.stageLevel.size(), 25u) << crest.kamonName;
        std::set<int> levels;
        double sum = 0;
        for (const ShippedStage& s : stages) {
            if (s.crest != &crest) {
                continue;
            }
            const int stored = crest.LevelOf(s.stage);
            if (s.kind == StageKind::Open) {
                EXPECT_EQ(crest.stageLevel[static_cast<size_t>(s.stage)], 0) << crest.kamonName << " stage " << s.stage;
                continue;
            }
            EXPECT_EQ(stored, checker::Rating(s.puzzle, 20)) << crest.kamonName << " stage " << s.stage;
            levels.insert(stored);
            sum += stored;
            ++distribution[stored];
            ++playable;
        }
        EXPECT_GE(levels.size(), 3u) << crest.kamonName << " spans too few levels";
        averages.push_back(levels.empty() ? 0 : sum / static_cast<double>(std::count_if(
                                                          crest.stageKind.begin(), crest.stageKind.end(), IsPlayable)));
        if (&crest == &master->kamonMasters.front()) {
            EXPECT_LE(*levels.rbegin(), 3) << "the first crest " << crest.kamonName << " has a stage above level 3";
        }
    }
    for (int level = 1; level <= 5; ++level) {
        EXPECT_GE(distribution[level] * 10, playable) << "level " << level << " holds under a tenth of the stages";
    }
    const std::size_t third = averages.size() / 3;
    const auto mean = [&](std::size_t from, std::size_t to) {
        return std::accumulate(averages.begin() + static_cast<long>(from), averages.begin() + static_cast<long>(to), 0.0) /
               static_cast<double>(to - from);
    };
    EXPECT_LT(mean(0, third), mean(third, 2 * third));
    EXPECT_LT(mean(third, 2 * third), mean(2 * third, averages.size()));
    std::cout << "levels:";
    for (const auto& [level, count] : distribution) {
        std::cout << " " << level << ":" << count;
    }
    std::cout << "; crest averages by thirds " << mean(0, third) << ", " << mean(third, 2 * third) << ", "
              << mean(2 * third, averages.size()) << "\n";
}

using checker::Median;

// How deep the puzzles go: over every playable stage the median depth is 6 or more and the first sweep
// (rows first) decides 60 % of a grid or less; the last tenth of the collection goes as deep as a
// random 20 by 20 puzzle (depth 10 or more) while the first tenth stays gentle (5 or less).
TEST_F(ShippedStages, ThePuzzlesGoDeepAndTheCollectionStartsGently) {
    std::vector<double> depths, firsts, firstTenth, lastTenth;
    const std::size_t crests = master->kamonMasters.size(), tenth = std::max<std::size_t>(1, crests / 10);
    for (const ShippedStage& s : stages) {
        if (s.kind == StageKind::Open) {
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(s.crest - master->kamonMasters.data());
        const int depth = checker::Depth(s.puzzle, 20);
        const checker::Solving rowsFirst = checker::HowSolved(s.puzzle, 20, true);
        depths.push_back(depth);
        firsts.push_back(static_cast<double>(rowsFirst.decided.front()) / 400.0);
        if (index < tenth) {
            firstTenth.push_back(depth);
        } else if (index + tenth >= crests) {
            lastTenth.push_back(depth);
        }
    }
    EXPECT_GE(Median(depths), 6);
    EXPECT_LE(Median(firsts), 0.6);
    EXPECT_GE(Median(lastTenth), 10);
    EXPECT_LE(Median(firstTenth), 5);
    std::cout << "depth: median " << Median(depths) << ", first tenth " << Median(firstTenth) << ", last tenth "
              << Median(lastTenth) << "; the first sweep decides " << Median(firsts) << "\n";
}

// A crest is earned: at least 8 of its stages are played, and its Open stages show at most 40 % of its
// ink before play (25 % or less for the median crest). Its strokes are 3 pixels thick or more: at most
// 5 % of its ink lies outside every 3 by 3 block of ink.
TEST_F(ShippedStages, EveryCrestIsEarnedAndDrawnInStrokesThreePixelsThick) {
    std::vector<double> shownShares;
    for (const KamonMaster& crest : master->kamonMasters) {
        std::vector<bool> picture(100 * 100, false);
        int ink = 0, shown = 0, playable = 0;
        for (const ShippedStage& s : stages) {
            if (s.crest != &crest) {
                continue;
            }
            const int stageInk = static_cast<int>(std::count(s.picture.begin(), s.picture.end(), true));
            ink += stageInk;
            shown += s.kind == StageKind::Open ? stageInk : 0;
            playable += s.kind != StageKind::Open;
            for (int i = 0; i < 400; ++i) {
                picture[static_cast<size_t>((s.stage % 5) * 20 + i % 20 + ((s.stage / 5) * 20 + i / 20) * 100)] =
                    s.picture[static_cast<size_t>(i)];
            }
        }
        const double share = ink == 0 ? 1 : static_cast<double>(shown) / ink;
        shownShares.push_back(share);
        EXPECT_LE(share, 0.40) << crest.kamonName << " shows that much of its ink before play";
        EXPECT_GE(playable, 8) << crest.kamonName;
        const checker::Picture thinInk = checker::ThinInk(picture, 100);
        const int thin = static_cast<int>(std::count(thinInk.begin(), thinInk.end(), true));
        EXPECT_LE(thin, ink / 20) << crest.kamonName << ": " << thin << " of " << ink << " ink pixels in thin strokes";
    }
    EXPECT_LE(Median(shownShares), 0.25);
}

TEST_F(ShippedContentTest, EverySolutionSatisfiesItsHintsByTheGamesOwnRules) {
    for (const KamonMaster& crest : master->kamonMasters) {
        for (int stage = 0; stage < 25; ++stage) {
            const StageKind kind = crest.stageKind[static_cast<size_t>(stage)];
            if (kind == StageKind::Open) {
                continue;
            }
            const Level level = LevelLoader::load(crest.kamonName, stage, kind == StageKind::TargetHanten);
            const BoardMap map(level.width(), level.height(), level.map());
            for (int i = 0; i < 20; ++i) {
                // Row i and column i are handled in one pass, so twenty rounds cover all forty
                // lines of the grid.
                for (const auto& line : {Streaks::rowToLine(map, i), Streaks::colToLine(map, i)}) {
                    // The runs are derived from the solved line and then matched against that same
                    // line, so a failure means the game's rules would not accept the stage's own
                    // solution.
                    const auto runs = Streaks::lineToStreaks(line, Board::State::Nothing);
                    EXPECT_TRUE(Streaks::SolvedlStreak(Streaks::processStreak(runs, line, Board::State::Any)))
                        << crest.kamonName << " stage " << stage << " line " << i;
                }
            }
        }
    }
}

// One stage of every crest played to the end through the game itself.
TEST_F(ShippedContentTest, AStageOfEveryCrestPlayedThroughTheGameWins) {
    testing_support::InstalledServices services;  // the game writes its record to a memory store
    engine::Resources::Install(std::make_shared<engine::FileResources>(kAssets, engine::DecodeImageFile));
    for (const KamonMaster& crest : master->kamonMasters) {
        const auto playable = std::find_if(crest.stageKind.begin(), crest.stageKind.end(), IsPlayable);
        ASSERT_NE(playable, crest.stageKind.end()) << crest.kamonName;
        const int stage = static_cast<int>(playable - crest.stageKind.begin());
        const Level level = LevelLoader::load(crest.kamonName, stage, *playable == StageKind::TargetHanten);
        Picmi game(BoardMap(level.width(), level.height(), level.map()), crest.kamonName, stage, true, nullptr);
        for (int y = 0; y < 20 && !game.isGameClear(); ++y) {
            for (int x = 0; x < 20 && !game.isGameClear(); ++x) {
                if (level.map()[static_cast<size_t>(x + y * 20)] == Board::State::Box) {
                    game.saveState();
                    game.setState(x, y, Board::State::Box);
                }
            }
        }
        EXPECT_TRUE(game.isGameClear()) << crest.kamonName << " stage " << stage;
    }
}

// The hint from an empty grid, and from each grid its hints lead to, names a line that decides cells,
// exactly all the cells line logic decides in it, each as the picture has it; a stage of every crest
// is solved by hints alone, never needing a revealed cell.
TEST_F(ShippedContentTest, AStageOfEveryCrestIsSolvedByItsHintsAlone) {
    testing_support::InstalledServices services;
    engine::Resources::Install(std::make_shared<engine::FileResources>(kAssets, engine::DecodeImageFile));
    int hints = 0;
    for (const KamonMaster& crest : master->kamonMasters) {
        const auto playable = std::find_if(crest.stageKind.begin(), crest.stageKind.end(), IsPlayable);
        const int stage = static_cast<int>(playable - crest.stageKind.begin());
        const Level level = LevelLoader::load(crest.kamonName, stage, *playable == StageKind::TargetHanten);
        Picmi game(BoardMap(level.width(), level.height(), level.map()), crest.kamonName, stage, false, nullptr);
        const auto solution = [&](int x, int y) { return level.map()[static_cast<size_t>(x + y * 20)]; };
        for (int step = 0; step < 400 && !game.isGameClear(); ++step) {
            const HintStep hint = game.takeHint({0, 0});
            ++hints;
            ASSERT_EQ(hint.kind, HintStep::Kind::Line) << crest.kamonName << " stage " << stage << " step " << step;
            ASSERT_FALSE(hint.cells.empty());
            for (std::size_t i = 0; i < hint.cells.size(); ++i) {
                const CellPosition cell = hint.cells[i];
                EXPECT_EQ(hint.states[i] == Board::State::Box, solution(cell.x, cell.y) == Board::State::Box)
                    << crest.kamonName << " " << cell.x << "," << cell.y;
                game.saveState();
                game.setState(cell.x, cell.y, hint.states[i]);
            }
            // Nothing more follows in that line: the hint gave all it decides.
            std::vector<bool> picture;
            std::vector<checker::Cell> cells;
            for (int i = 0; i < 20; ++i) {
                const int x = hint.row ? i : hint.index, y = hint.row ? hint.index : i;
                picture.push_back(solution(x, y) == Board::State::Box);
                const Board::State mark = game.stateAt(x, y);
                cells.push_back(mark == Board::State::Box     ? checker::Cell::Filled
                                : mark == Board::State::Cross ? checker::Cell::Empty
                                                              : checker::Cell::Unknown);
            }
            std::vector<checker::Cell> more = cells;
            ASSERT_TRUE(checker::SolveLine(checker::ClueOf(picture), more));
            EXPECT_EQ(more, cells) << crest.kamonName << (hint.row ? " row " : " column ") << hint.index;
        }
        EXPECT_TRUE(game.isGameClear()) << crest.kamonName << " stage " << stage;
    }
    std::printf("hints: %d over %zu stages\n", hints, master->kamonMasters.size());
}

TEST_F(ShippedContentTest, TheTextTableHasEveryKeyInEveryLanguage) {
    const std::string csv = Read(kAssets / "Localize.csv");
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "KEY,JAPANESE,ENGLISH,CHINESE,KOREAN");
    std::set<std::string> keys;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 5u) << line;
        for (const auto& cell : cells) {
            EXPECT_FALSE(cell.empty()) << line;
        }
        keys.insert(cells[0]);
    }
    const char* required[] = {
        "MSG_ABOUT_APP", "MSG_ASK_RETIRE_TITLE", "MSG_ASK_RETIRE_TEXT", "MSG_ASK_REVIEW_TITLE",
        "MSG_ASK_REVIEW_TITLE_ANDROID", "MSG_BACK", "MSG_BGM", "MSG_CONF_NETWORK_TITLE", "MSG_CONF_NETWORK_TEXT",
        "MSG_DAILY_BONUS_POINT_TEXT", "MSG_DAY3_NOTICE_TITLE", "MSG_DAY3_NOTICE_TEXT", "MSG_LACK_POINTS_TITLE",
        "MSG_LACK_POINTS_TEXT", "MSG_NO", "MSG_REPORT_BUG", "MSG_REVIEW", "MSG_REWARD_TITLE", "MSG_REWARD_TEXT",
        "MSG_SAVE_FAILED", "MSG_PROGRESS_DAMAGED", "MSG_STORE_PAGE_FAILED", "MSG_POINTS_FULL", "MSG_ON", "MSG_OFF", "MSG_AUTO_FILL_HINT", "MSG_LINE_GUIDE_HINT", "MSG_SE", "MSG_SETTING", "MSG_SHARE_SAVED", "MSG_AD_LABEL", "MSG_AD_TEXT",
        "MSG_AD_REWARD_IN", "MSG_AD_REWARD_DONE", "MSG_AD_SKIP", "MSG_AD_CLOSE", "MSG_AD_CLOSE_IN", "MSG_AUTO_FILL", "MSG_LINE_GUIDE", "MSG_SHARE_TEXT", "MSG_START", "MSG_STORE_RESET", "MSG_UNLOCK_TITLE", "MSG_UNLOCK_TEXT",
        "MSG_VIBRATE", "MSG_SOLVED", "MSG_NEW_BEST", "MSG_BEST_TIME", "MSG_TOTAL_TIME", "MSG_TOUCH_CELLS", "MSG_TOUCH_CELLS_HINT", "MSG_TOUCH_CELLS_DESKTOP", "MSG_TOUCH_CELLS_HINT_DESKTOP", "MSG_HINT", "MSG_CHECK", "MSG_ROW", "MSG_COLUMN",
        "MSG_HINT_FILLED", "MSG_HINT_EMPTY", "MSG_HINT_BOTH", "MSG_HINT_WRONG", "MSG_HINT_REVEAL", "MSG_CHECK_NONE",
        "MSG_CHECK_WRONG", "MSG_CHECK_ONE", "MSG_COST", "MSG_MISTAKE_SHOWN", "MSG_SHOW_MISTAKES", "MSG_SHOW_MISTAKES_HINT", "MSG_TUTORIAL_MOVE", "MSG_TUTORIAL_MOVE_DESKTOP",
        "MSG_TUTORIAL_FILL", "MSG_TUTORIAL_CROSS", "MSG_TUTORIAL_RIGHT_CLICK", "MSG_TUTORIAL_PAINT", "MSG_TUTORIAL_UNDO",
        "MSG_TUTORIAL_REDO", "MSG_TUTORIAL_HINT", "MSG_TUTORIAL_CHECK", "MSG_TUTORIAL_NUMBERS",
        "MSG_TUTORIAL_SKIP", "MSG_TUTORIAL_OK", "MSG_HOW_TO_PLAY", "MSG_CREST_NUMBER", "MSG_STAGE_NUMBER", "SPOKEN_CELL", "SPOKEN_CELL_FILLED", "SPOKEN_CELL_CROSSED", "SPOKEN_CELL_EMPTY",
        "SPOKEN_SCREEN_TITLE", "SPOKEN_SCREEN_COLLECTION", "SPOKEN_SCREEN_STAGES", "SPOKEN_SCREEN_PUZZLE", "MSG_WELCOME_BACK_BONUS_POINT_TEXT", "MSG_WELCOME_BACK_BONUS_POINT_NOTICE_TITLE",
        "MSG_WELCOME_BACK_BONUS_POINT_NOTICE_TEXT", "MSG_YES", "MAIL_TEXT_INFO", "MSG_ASK_QUIT_TITLE", "MSG_ASK_QUIT_TEXT",
        "MSG_QUIT", "MSG_STAY"};
    for (const char* key : required) {
        EXPECT_EQ(keys.count(key), 1u) << key;
    }
    EXPECT_EQ(keys.size(), std::size(required));
}

// Every character of a UTF-8 text, as code points.
std::set<char32_t> CodePoints(const std::string& text) {
    // Expects well-formed UTF-8: the lead byte alone decides how many bytes are read. The set
    // keeps each character once, however often the texts use it.
    std::set<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
        // otherwise four.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The shift leaves just the lead byte's payload bits: the mask is 0x1F for two bytes, 0x0F
        // for three and 0x07 for four.
        char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) {
            // Each following byte adds six bits. E5 AE B6 starts as 5, becomes 0x16E with AE and
            // ends as 0x5BB6 with B6.
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        // Control characters such as the table's line breaks are dropped, as no font needs a glyph
        // for them.
        if (point >= 0x20) {
            points.insert(point);
        }
        i += static_cast<size_t>(length);
    }
    return points;
}

// Each language's font holds every character the game shows in that language: its column of the
// text table (but the texts only spoken, SPOKEN_...), its crest names and the title's lettering.
TEST_F(ShippedContentTest, EachLanguagesFontHoldsEveryCharacterShownInIt) {
    const std::string lettering = Read(kAssets.parent_path() / "tools" / "font_chars.txt");
    const std::string csv = Read(kAssets / "Localize.csv");
    const struct {
        const char* font;
        int column;  // of the text table: KEY,JAPANESE,ENGLISH,CHINESE,KOREAN
        const char* key;
    } languages[] = {{"ja", 1, "JAPANESE"}, {"en", 2, "ENGLISH"}, {"zh", 3, "CHINESE"}, {"ko", 4, "KOREAN"}};
    ASSERT_EQ(TTF_Init(), 0);
    for (const auto& language : languages) {
        std::string shown = lettering;
        std::istringstream lines(csv);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("SPOKEN_", 0) == 0) {
                continue;  // told to a screen reader, never drawn
            }
            std::stringstream split(line);
            std::string cell;
            for (int column = 0; column <= language.column && std::getline(split, cell, ','); ++column) {
            }
            shown += cell;
        }
        for (const KamonMaster& crest : master->kamonMasters) {
            shown += crest.DisplayName(language.key);
        }
        const auto file = kAssets / "fonts" / (std::string(language.font) + ".otf");
        TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
        ASSERT_NE(font, nullptr) << file;
        for (const char32_t point : CodePoints(shown)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, point)) << language.font << " lacks U+" << std::hex
                                                            << static_cast<unsigned>(point);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

// Every sound is made at the rate the output opens at, so none is resampled when it loads; the
// music is Ogg Vorbis, the effects WAV.
TEST_F(ShippedContentTest, EverySoundIsAtTheOutputsSampleRate) {
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "sounds")) {
        const std::string bytes = Read(entry.path());
        // The cast to unsigned char comes first, because a plain char may be signed and a byte
        // such as 0xAC would then widen to a huge number.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
        // Both formats store the rate as four bytes, lowest first: 44 AC 00 00 is 0xAC44, or
        // 44100.
        const auto rateAt = [&](std::size_t i) { return byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24; };
        if (entry.path().extension() == ".wav") {
            // The rate takes bytes 24 to 27, so 28 bytes are the least that can be read.
            ASSERT_GE(bytes.size(), 28u) << entry.path();
            // Offset 24 holds the rate only if the format chunk directly follows the 12-byte RIFF
            // header: 4 bytes of name, 4 of size, 2 of format and 2 of channels come before it.
            ASSERT_EQ(bytes.substr(12, 4), "fmt ") << entry.path();
            EXPECT_EQ(rateAt(24), static_cast<unsigned>(CO::SOUND_SAMPLE_RATE)) << entry.path();
        } else {
            // Ogg Vorbis: the identification header names the channels and the rate.
            ASSERT_EQ(entry.path().extension(), ".ogg") << "a sound of another kind";
            const std::size_t header = bytes.find("\x01vorbis");
            ASSERT_NE(header, std::string::npos) << entry.path();
            // After the 7-byte marker come 4 bytes of version and 1 of channels, so the rate fills
            // offsets 12 to 15 from the marker.
            ASSERT_GE(bytes.size(), header + 16) << entry.path();
            EXPECT_EQ(rateAt(header + 12), static_cast<unsigned>(CO::SOUND_SAMPLE_RATE)) << entry.path();
        }
        ++sounds;
    }
    // Makes sure the loop really met the sounds; an empty folder would otherwise pass.
    EXPECT_GE(sounds, 7);
}

TEST(ContentTool, RegeneratesTheShippedContentByteForByte) {
    testing_support::TemporaryFolder out;
    // The paths are quoted for the shell, since either may contain spaces.
    const std::string command = std::string("\"") + KENMORA_CONTENT_TOOL + "\" \"" + out.path().string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    // The walk follows what the tool wrote, so an asset it does not produce is not compared.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const auto relative = std::filesystem::relative(entry.path(), out.path());
        ASSERT_TRUE(std::filesystem::exists(kAssets / relative)) << relative << " is not committed";
        // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the
        // whole contents of both files.
        EXPECT_TRUE(Read(entry.path()) == Read(kAssets / relative)) << relative << " differs from the committed file";
        ++compared;
    }
    // A tool that succeeded but wrote next to nothing would pass the loop, so a minimum number of
    // files is required.
    EXPECT_GE(compared, 3 + 5 + 7);
}

// The tool refuses what it does not know (it once wrote a whole assets tree into a folder named
// "--help") and writes nothing then.
TEST(ContentTool, RejectsUnknownOptionsWithAUsageLineAndWritesNothing) {
    testing_support::TemporaryFolder out;
    struct Case {
        std::string arguments;
        int status;
    };
    // Only the plain request for help ends with status 0. No argument, an unknown option, a second
    // folder and options that are incomplete or malformed each end with 2.
    const Case cases[] = {{"--help", 0}, {"--bogus", 2}, {"", 2}, {"a b", 2}, {"a --sheet", 2}, {"a --focus x", 2}};
    for (const auto& c : cases) {
        // The command runs inside the temporary folder, so anything written to a relative path
        // lands where the check below can see it. Both output streams go to usage.txt, whichever
        // one carries the usage line.
        const std::string command = "cd \"" + out.path().string() + "\" && \"" + KENMORA_CONTENT_TOOL + "\" " +
                                    c.arguments + " > usage.txt 2>&1";
        const int status = std::system(command.c_str());
        // system returns a wait status, from which the tool's own exit code has to be extracted.
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
        EXPECT_NE(Read(out.path() / "usage.txt").find("usage: kenmora_content ASSETS_DIR"), std::string::npos)
            << c.arguments;
        // The redirection itself created this file, so it is removed before the folder is expected
        // to be empty; that also leaves a clean folder for the next case.
        std::filesystem::remove(out.path() / "usage.txt");
        EXPECT_TRUE(std::filesystem::is_empty(out.path())) << c.arguments << " wrote something";
    }
}

}  // namespace
