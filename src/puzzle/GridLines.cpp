/*
 * Draws the grid as filled quads from the columns, rows and cell size that SetGrid stores. Lines
 * start at the top left of the component's rectangle and run for cell count times cell size,
 * whatever the rectangle's own size.
 */
#include "puzzle/GridLines.h"

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"
#include "engine/render/RenderDevice.h"

void GridLines::SetGrid(int columns, int rows, float cellSize) {
    engine::RenderVersion::Set(m_columns, columns, attachedTo());
    engine::RenderVersion::Set(m_rows, rows, attachedTo());
    engine::RenderVersion::Set(m_cell, cellSize, attachedTo());
}

void GridLines::Draw(engine::DrawContext& context) {
    const engine::RectF area = rect().rect();
    const float left = area.x, top = area.yMax();
    const float width = static_cast<float>(m_columns) * m_cell, height = static_cast<float>(m_rows) * m_cell;
    auto line = [&](engine::RectF r, engine::Color color) {
        // The colour is a copy, so this dimming does not build up from line to line.
        color.a *= context.alpha;
        engine::Vec2 corners[4];
        engine::QuadCorners(context.toScreen, r, corners);
        const engine::Vertex quad[4] = {{corners[0], color, {}}, {corners[1], color, {}}, {corners[2], color, {}},
                                        {corners[3], color, {}}};
        context.device.DrawColor(quad);
    };
    const engine::Color thin = DrawColor(context);
    for (int pass = 0; pass < 2; ++pass) {  // thin lines first, so bold ones lie on top
        // The closing edge counts too: 10 columns take 11 lines, with 0, 5 and 10 bold.
        for (int i = 0; i <= m_columns; ++i) {
            const bool bold = i % 5 == 0;
            if (bold == (pass == 1)) {
                const float w = bold ? 1.6f : 0.7f;
                // Taking off half the thickness centres the line on the cell boundary, so the
                // outer lines reach slightly beyond the grid.
                line({left + static_cast<float>(i) * m_cell - w / 2, top - height, w, height}, bold ? boldColor : thin);
            }
        }
        for (int j = 0; j <= m_rows; ++j) {
            const bool bold = j % 5 == 0;
            if (bold == (pass == 1)) {
                const float w = bold ? 1.6f : 0.7f;
                line({left, top - static_cast<float>(j) * m_cell - w / 2, width, w}, bold ? boldColor : thin);
            }
        }
    }
}
