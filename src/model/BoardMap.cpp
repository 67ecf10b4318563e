/*
 * Copies a stage's solution into the grid and counts its filled cells once.
 */
#include "model/BoardMap.h"

#include <algorithm>
#include <stdexcept>

BoardMap::BoardMap(int width, int height, const std::vector<State>& map) : Board(width, height) {
    if (map.size() != m_state.size()) {
        throw std::invalid_argument("a solution needs exactly width * height cells");
    }
    m_box_count = box_count(map);
    std::copy(map.begin(), map.end(), m_state.begin());
}

int BoardMap::box_count(const std::vector<State>& data) {
    // A Cross in data counts too, because the test is only against Nothing.
    return static_cast<int>(std::count_if(data.begin(), data.end(), [](State s) { return s != State::Nothing; }));
}
