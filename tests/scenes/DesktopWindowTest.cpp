// The window a desktop player expects: its icon, F11 and Alt+Return for full screen, Ctrl+Q and
// Escape on the title asking before the game ends, a second start bringing the running window to
// the front, full screen kept for the next start, and a default size that follows the desktop's
// scale. The real binary in a window under Xvfb and a window manager (tests/scenes/desktop_window.sh).

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "support/EngineSupport.h"

namespace {

// Runs command and returns what it printed, as "name: value" lines.
std::map<std::string, std::string> Lines(const std::string& command) {
    std::map<std::string, std::string> lines;
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    std::array<char, 512> buffer{};
    while (out && fgets(buffer.data(), buffer.size(), out.get()) != nullptr) {
        std::string line(buffer.data());
        line.erase(line.find_last_not_of("\r\n") + 1);
        if (const auto colon = line.find(": "); colon != std::string::npos) {
            lines.emplace(line.substr(0, colon), line.substr(colon + 2));
        }
    }
    return lines;
}

TEST(DesktopWindow, KeysFullScreenIconSecondStartAndScaleAreWhatADesktopPlayerExpects) {
    if (std::system("command -v xvfb-run && command -v xdotool && command -v xprop && command -v openbox") != 0) {
        GTEST_SKIP() << "xvfb-run, xdotool, xprop or openbox is missing: no desktop to test on";
    }
    testing_support::TemporaryFolder folder;
    // The desktop's libraries (D-Bus) keep what they allocate to the end.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 2560x1440x24' ") +
                                KENMORA_SOURCE_DIR "/tests/scenes/desktop_window.sh " KENMORA_BINARY " " +
                                (folder.path() / "data").string() + " 2>&1";
    auto seen = Lines(command);
    EXPECT_EQ(seen["icon"], "Icon (128 x 128)");
    EXPECT_EQ(seen["F11"], "_NET_WM_STATE_FULLSCREEN");
    EXPECT_EQ(seen["Alt+Return"], "") << "back to the window's frame";
    EXPECT_EQ(seen["second start"], "0") << "a second start ends at once, without a message box";
    EXPECT_EQ(seen["after the second start"], "_NET_WM_STATE_FULLSCREEN, active 1")
        << "the running window is shown again and in front";
    EXPECT_EQ(seen["Escape twice"], "running") << "Escape on the title asks, a second Escape stays";
    EXPECT_EQ(seen["quit"], "0") << "Ctrl+Q, then Return, ends the game";
    EXPECT_EQ(seen["restored"], "_NET_WM_STATE_FULLSCREEN") << "the next start is in full screen again";
    EXPECT_EQ(seen["scaled"], "2560x1440") << "1280x720 at a desktop scale of 2";
}

}  // namespace
