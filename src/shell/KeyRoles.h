#pragma once

#include <string_view>

// What a key does on every screen and dialog: Return, Z or Space (controller A) touches the focused
// control; Escape, X or Backspace (controller B) is the screen's back or the dialog's declining answer.
inline bool IsConfirmKey(std::string_view key) {
    return key == "Return" || key == "Z" || key == "Space" || key == "Pad A";
}
inline bool IsBackKey(std::string_view key) {
    return key == "Escape" || key == "X" || key == "Backspace" || key == "Pad B";
}
