/*
 * Reads of a row-major grid check bounds before indexing, since with width 5 the cell (5, 0) would
 * otherwise give index 5, which is (0, 1).
 */
#include "model/Board.h"

Board::Board(int width, int height)
    : m_width(width), m_height(height), m_size(width * height), m_state(static_cast<size_t>(width * height)) {}

Board::State Board::get(int x, int y) const {
    assertInbounds(x, y);
    return m_state[static_cast<size_t>(xy_to_i(x, y))];
}

void Board::assertInbounds(int x, int y) const {
    if (outOfBounds(x, y)) {
        throw OutOfBoundsException();
    }
}

bool Board::outOfBounds(int x, int y) const { return x < 0 || y < 0 || x >= m_width || y >= m_height; }
