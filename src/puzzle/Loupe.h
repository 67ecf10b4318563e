#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/res/SpriteAtlas.h"
#include "model/Board.h"

namespace engine {
class Image;
}
class Picmi;

// The cells around a finger, enlarged beside it: a finger covers the cell it is on, and on a phone a
// 20x20 grid's cells are smaller than a fingertip. Shows kSpan x kSpan cells with the finger's in the
// middle, above the finger (beside it near the top of the screen), each drawn as the grid draws it: a
// cross over an empty cell's paper.
class Loupe : public engine::Component {
public:
    static constexpr int kSpan = 5;
    static constexpr float kCellSize = 64;  // canvas units
    std::shared_ptr<const engine::Sprite> nothingSprite, crossSprite, boxSprite;
    std::shared_ptr<const engine::Sprite> markSprite;  // the frame round the finger's cell
    engine::Color markColor = engine::Color::White();

    // Builds the cells; called once, before it is shown.
    void Build();
    // Shows the cells around cell of game beside the screen position of the finger.
    void Show(const Picmi& game, CellPosition cell, engine::Vec2 screen);
    void Hide();
    bool shown() const;
    // What a shown cell (in rows of kSpan from the top left) draws: its ground and the cross over it.
    const engine::Image& ground(int index) const { return *m_cells[static_cast<std::size_t>(index)]; }
    const engine::Image& cross(int index) const { return *m_crosses[static_cast<std::size_t>(index)]; }

private:
    std::vector<engine::Image*> m_cells;    // row by row
    std::vector<engine::Image*> m_crosses;  // over each
};
