/*
 * Copies a fixed 8 by 8 picture into the top left corner of a grid that otherwise stays Nothing.
 */
#include "model/PracticePicture.h"

#include <string>

std::vector<Board::State> PracticePicture(int width, int height) {
    static const char* const kHouse[] = {
        "...##...",
        "..####..",
        ".######.",
        "########",
        ".#....#.",
        ".#.##.#.",
        ".#.##.#.",
        ".######.",
    };
    std::vector<Board::State> cells(static_cast<std::size_t>(width * height), Board::State::Nothing);
    // The picture is clipped on a smaller grid: at width 5, its columns 5 to 7 are dropped.
    for (int y = 0; y < 8 && y < height; ++y) {
        for (int x = 0; x < 8 && x < width; ++x) {
            if (kHouse[y][x] == '#') {
                cells[static_cast<std::size_t>(y * width + x)] = Board::State::Box;
            }
        }
    }
    return cells;
}
