#pragma once

#include <string_view>

namespace engine {

// What a key does on every screen and dialog: Return, Z or Space (controller A) touches the focused
// control; Escape, X or Backspace (controller B) is the screen's back or the dialog's declining answer
// (in a dialog, the controller's Back too); the arrows and the d-pad move the focus.
inline bool IsConfirmKey(std::string_view key) {
    return key == "Return" || key == "Z" || key == "Space" || key == "Pad A";
}
inline bool IsBackKey(std::string_view key) {
    return key == "Escape" || key == "X" || key == "Backspace" || key == "Pad B";
}
inline bool IsDialogBackKey(std::string_view key) { return IsBackKey(key) || key == "Pad Back"; }

// Where an arrow key or a d-pad press moves a focus: one step left (-1) or right (1) in x, down (-1)
// or up (1) in y; both 0 for any other key.
struct ArrowStep {
    int x = 0;
    int y = 0;
    bool any() const { return x != 0 || y != 0; }
};
inline ArrowStep ArrowStepOf(std::string_view key) {
    if (key == "Left" || key == "Pad Left") return {-1, 0};
    if (key == "Right" || key == "Pad Right") return {1, 0};
    if (key == "Up" || key == "Pad Up") return {0, 1};
    if (key == "Down" || key == "Pad Down") return {0, -1};
    return {};
}

}  // namespace engine
