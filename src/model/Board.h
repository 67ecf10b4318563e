#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

// A cell position on a grid: x is the column (0 at the left), y the row (0 at the top).
struct CellPosition {
    int x = 0;
    int y = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Raised for a cell outside the grid.
class OutOfBoundsException : public std::exception {
public:
    const char* what() const noexcept override { return "index out of bounds"; }
};

// A rectangular grid of cells stored row after row; base of the solution and the player's grid.
class Board {
public:
    // The state of one cell.
    enum class State : std::int32_t {
        Nothing = 0,  // empty, not yet decided
        Box = 1,      // filled
        Cross = 2,    // marked as not filled
        Any = 3,      // wildcard for line matching only; never stored in a grid
    };

    // A width by height grid of Nothing.
    Board(int width, int height);

    // The cell at (x, y); throws OutOfBoundsException outside the grid.
    State get(int x, int y) const;
    // Throws OutOfBoundsException unless (x, y) lies in the grid.
    void assertInbounds(int x, int y) const;
    // True when (x, y) lies outside the grid; never throws.
    bool outOfBounds(int x, int y) const;

    int xy_to_i(int x, int y) const { return x + y * m_width; }
    int i_to_x(int i) const { return i % m_width; }
    int i_to_y(int i) const { return i / m_width; }

    int width() const { return m_width; }
    int height() const { return m_height; }

protected:
    std::int32_t m_width;
    std::int32_t m_height;
    std::int32_t m_size;
    std::vector<State> m_state;
};
