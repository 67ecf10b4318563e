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

// Frames round cells of the grid: the cells a hint decides (until they change), the wrong cells a
// check finds (for a while). Its object lies over the grid's cells (the grid's top-left corner is its
// origin).
class CellMarks : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> frameSprite;

    // Frames the cells, or covers them in color when filled, for seconds (0: until cleared).
    void Show(const std::vector<CellPosition>& cells, float tilesize, engine::Color color, float seconds = 0,
              bool filled = false);
    void Clear();
    // Takes the marks off the given cells.
    void Remove(const std::vector<CellPosition>& cells);
    // The cells framed now.
    const std::vector<CellPosition>& shown() const { return m_cells; }

protected:
    void Update() override;

private:
    std::vector<engine::Image*> m_pool;
    std::vector<CellPosition> m_cells;  // m_pool[i] marks m_cells[i]
    float m_left = 0;                   // 0: the marks stay
};
