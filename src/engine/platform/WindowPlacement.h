#pragma once

namespace engine {

// Where a window stands, kept between runs: its frame when not full screen (window coordinates),
// and whether it is maximised or full screen.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;  // 0: none known, the window opens centred at its default size
    int height = 0;
    bool maximized = false;
    bool fullscreen = false;
    bool known() const { return width > 0 && height > 0; }
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

}  // namespace engine
