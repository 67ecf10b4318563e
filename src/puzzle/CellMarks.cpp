/*
 * Shows marks over grid cells and hides them when their time runs out. Show() sets the cells and
 * the countdown, and Update() counts it down in unscaled time and calls Clear().
 */
#include "puzzle/CellMarks.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

void CellMarks::Show(const std::vector<CellPosition>& cells, float tilesize, engine::Color color, float seconds,
                     bool filled) {
    // The pool only grows; images are hidden and reused, not destroyed.
    while (m_pool.size() < cells.size()) {
        engine::Image& frame = engine::ui::MakeImage(gameObject(), "Mark", {0, 0}, {0, 0}, color, frameSprite);
        frame.SetRaycastTarget(false);
        m_pool.push_back(&frame);
    }
    // Goes over the whole pool, so marks left from a longer list are hidden.
    for (std::size_t i = 0; i < m_pool.size(); ++i) {
        engine::Image& frame = *m_pool[i];
        const bool used = i < cells.size();
        frame.gameObject().SetActive(used);
        if (used) {
            // Rows go downwards, so y is negated: cell (2, 3) at tile size 10 lies at (20, -30).
            frame.rect().PlaceTopLeft({static_cast<float>(cells[i].x) * tilesize, -static_cast<float>(cells[i].y) * tilesize},
                                      {tilesize, tilesize});
            frame.SetColor(color);
            frame.SetSprite(filled ? nullptr : frameSprite);
        }
    }
    m_cells = cells;
    m_left = seconds;
}

void CellMarks::Clear() {
    for (engine::Image* frame : m_pool) {
        frame->gameObject().SetActive(false);
    }
    m_cells.clear();
    m_left = 0;
}

void CellMarks::Update() {
    if (m_cells.empty()) {
        return;
    }
    m_left -= engine::Engine::Current().time().unscaledDeltaTime();
    if (m_left <= 0) {
        Clear();
    } else {
        engine::Engine::Current().RequestFrame();
    }
}
