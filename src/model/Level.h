#pragma once

#include <vector>

#include "model/Board.h"

// One stage's solution as the loader reads it: its size and its cells in grid order.
class Level {
public:
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<Board::State>& map() const { return m_map; }

    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::vector<Board::State> m_map;
};
