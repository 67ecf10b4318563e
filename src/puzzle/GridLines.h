#pragma once

#include "engine/ui/Graphic.h"

// The lines between the cells of the grid, every fifth one bold, drawn over the tiles.
class GridLines : public engine::Graphic {
public:
    GridLines() { SetRaycastTarget(false); }
    void SetGrid(int columns, int rows, float cellSize);
    engine::Color boldColor = engine::Color::Black();
    void Draw(engine::DrawContext& context) override;

private:
    int m_columns = 0;
    int m_rows = 0;
    float m_cell = 0;
};
