// The window shows what the headless screenshots show: the real binary in a window under Xvfb with
// the accelerated renderer, and headless with the software renderer, at three sizes; every grid line
// of the puzzle and the dialog's outline and title band are in both, in the same places.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "const/CO.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/sdl/SdlImages.h"
#include "support/EngineSupport.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};
constexpr Rgb kThinLine{160, 150, 135};
constexpr Rgb kBoldLine{150, 112, 72};
constexpr Rgb kGold{226, 170, 62};
constexpr Rgb kIndigo{38, 59, 110};

class Picture {
public:
    explicit Picture(const fs::path& file) : m_image(engine::DecodeImageFile(file)) {}
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // Whether the pixel at (x, y), top row 0, is within tolerance of colour on every channel.
    bool Is(int x, int y, Rgb colour, int tolerance) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
        const std::uint8_t* p = &m_image.bytes()[(static_cast<std::size_t>(y) * width() + x) * 4];
        return std::abs(p[0] - colour.r) <= tolerance && std::abs(p[1] - colour.g) <= tolerance &&
               std::abs(p[2] - colour.b) <= tolerance;
    }
    bool IsLine(int x, int y) const { return Is(x, y, kThinLine, 22) || Is(x, y, kBoldLine, 22); }
    // The bounding box of the pixels of a colour: left, top, right, bottom; all -1 when none.
    std::array<int, 4> Box(Rgb colour, int tolerance) const {
        std::array<int, 4> box{-1, -1, -1, -1};
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                if (Is(x, y, colour, tolerance)) {
                    if (box[0] < 0 || x < box[0]) box[0] = x;
                    if (box[1] < 0) box[1] = y;
                    box[2] = std::max(box[2], x);
                    box[3] = y;
                }
            }
        }
        return box;
    }
    // How many runs of line pixels lie along a row (across) or a column, from a to b.
    int LinesAlong(bool across, int at, int a, int b) const {
        int runs = 0;
        bool in = false;
        for (int i = a; i <= b; ++i) {
            const bool line = across ? IsLine(i, at) : IsLine(at, i);
            runs += line && !in;
            in = line;
        }
        return runs;
    }

private:
    engine::PixelImage m_image;
};

class WindowRender : public ::testing::Test {
protected:
    // Runs the game; in a window under Xvfb (on GL, which a machine without a graphics device
    // leaves for the software renderer) unless headless. Returns the renderer the window used.
    std::string Run(bool headless, const std::string& size, const std::string& input, const fs::path& shot) {
        const fs::path data = folder.path() / (shot.stem().string() + "-data");
        const fs::path log = folder.path() / (shot.stem().string() + ".log");
        // A player past the first-run teaching: its card and outlines are not what is compared here.
        fs::create_directories(data);
        engine::SqlitePreferencesStore(data / "prefs.sqlite3").SetString(CO::KEY_TUTORIAL_PREFS, R"({"version":"1.1.0","done":true})");
        // The GL driver's own allocations are not the game's to answer for.
        std::string command = std::string(headless ? "" : "SDL_RENDER_DRIVER=opengl ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 2560x1440x24' ") + KENMORA_BINARY +
                              (headless ? " --headless" : "") + " --frames 40 --size " + size + " --data-dir " +
                              data.string() + " --crest k001 --stage 1 --lang en --screenshot " + shot.string();
        if (!input.empty()) {
            const fs::path script = folder.path() / (shot.stem().string() + ".jsonl");
            std::ofstream(script) << input;
            command += " --input " + script.string();
        }
        command += " 2>" + log.string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(log);
        std::string line, renderer;
        while (std::getline(in, line)) {
            if (line.rfind("renderer: ", 0) == 0) renderer = line.substr(10);
        }
        return renderer;
    }
    testing_support::TemporaryFolder folder;
};

const char* const kSizes[] = {"1280x720", "1920x1080", "2400x1080"};

TEST_F(WindowRender, EveryGridLineAndTheDialogAreInTheWindowAsInTheScreenshot) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed: no window to test";
    }
    for (const char* size : kSizes) {
        SCOPED_TRACE(size);
        const fs::path window = folder.path() / (std::string("window-") + size + ".png");
        const fs::path headless = folder.path() / (std::string("headless-") + size + ".png");
        const std::string renderer = Run(false, size, "", window);
        if (renderer.empty() || renderer == "software") {
            GTEST_SKIP() << "no accelerated renderer in this window (" << (renderer.empty() ? "none" : renderer) << ")";
        }
        Run(true, size, "", headless);
        const Picture w(window), h(headless);
        ASSERT_EQ(w.width(), h.width());
        // The grid: from the outermost bold lines.
        const auto grid = h.Box(kBoldLine, 14);
        ASSERT_GE(grid[0], 0);
        EXPECT_EQ(w.Box(kBoldLine, 14), grid) << "the grid's bold border where the screenshot has it";
        const float cell = static_cast<float>(grid[2] - grid[0]) / 20;
        for (int i = 0; i < 20; ++i) {
            // Just inside each row and column of cells, clear of the crosses in the middle. The
            // cursor's row and column (0) are tinted by the line guide: there both only agree.
            const int y = grid[1] + static_cast<int>((static_cast<float>(i) + 0.15f) * cell);
            const int x = grid[0] + static_cast<int>((static_cast<float>(i) + 0.15f) * cell);
            const int across = h.LinesAlong(true, y, grid[0] - 2, grid[2] + 2);
            const int down = h.LinesAlong(false, x, grid[1] - 2, grid[3] + 2);
            if (i > 0) {
                EXPECT_EQ(across, 21) << "row " << i << " in the screenshot";
                EXPECT_EQ(down, 21) << "column " << i << " in the screenshot";
            }
            EXPECT_EQ(w.LinesAlong(true, y, grid[0] - 2, grid[2] + 2), across) << "row " << i << " in the window";
            EXPECT_EQ(w.LinesAlong(false, x, grid[1] - 2, grid[3] + 2), down) << "column " << i << " in the window";
        }
        // The retire question: its title band and the focus outline around its first button.
        const std::string ask = "{\"frame\":20,\"key\":\"Escape\"}\n";
        const fs::path windowDialog = folder.path() / (std::string("window-dialog-") + size + ".png");
        const fs::path headlessDialog = folder.path() / (std::string("headless-dialog-") + size + ".png");
        Run(false, size, ask, windowDialog);
        Run(true, size, ask, headlessDialog);
        const Picture wd(windowDialog), hd(headlessDialog);
        for (const Rgb colour : {kGold, kIndigo}) {
            const auto expected = hd.Box(colour, 12);
            const auto got = wd.Box(colour, 12);
            ASSERT_GE(expected[0], 0);
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(got[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)], 2) << "edge " << k;
            }
        }
        const auto outline = hd.Box(kGold, 12);
        const int middle = (outline[0] + outline[2]) / 2;
        const auto goldRuns = [&](const Picture& p) {
            int runs = 0;
            bool in = false;
            for (int y = outline[1] - 2; y <= outline[3] + 2; ++y) {
                const bool gold = p.Is(middle, y, kGold, 12);
                runs += gold && !in;
                in = gold;
            }
            return runs;
        };
        EXPECT_EQ(goldRuns(hd), 2) << "the outline's top and bottom in the screenshot";
        EXPECT_EQ(goldRuns(wd), 2) << "the outline's top and bottom in the window";
    }
}

}  // namespace
