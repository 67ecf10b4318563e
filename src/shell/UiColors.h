#pragma once

#include "engine/core/Math.h"

// The game's palette: paper, ink, indigo and vermilion.
namespace ui_colors {
inline constexpr engine::Color kPaper = engine::Color::Bytes(246, 241, 230);
inline constexpr engine::Color kPaperDark = engine::Color::Bytes(232, 224, 206);
inline constexpr engine::Color kInk = engine::Color::Bytes(34, 30, 28);
inline constexpr engine::Color kIndigo = engine::Color::Bytes(38, 60, 110);
inline constexpr engine::Color kVermilion = engine::Color::Bytes(196, 62, 42);
inline constexpr engine::Color kGold = engine::Color::Bytes(226, 172, 60);
// A mid tone that shows on paper and on ink alike: the bold lines of the grid.
inline constexpr engine::Color kUmber = engine::Color::Bytes(150, 112, 72);
}  // namespace ui_colors
