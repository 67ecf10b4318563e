#pragma once

#include <vector>

#include "model/Board.h"

// The solution of one stage: which cells are filled. It never changes after construction.
class BoardMap : public Board {
public:
    // A width by height solution copied from map, which holds exactly width * height cells.
    BoardMap(int width, int height, const std::vector<State>& map);

    // The number of entries of data that are not Nothing.
    static int box_count(const std::vector<State>& data);
    int boxCount() const { return m_box_count; }

private:
    std::int32_t m_box_count;
};
