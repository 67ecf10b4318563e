/*
 * Marks cells with images from a pool that grows to the largest number shown at once and is then
 * reused. Show places them and sets the countdown, Update runs it down, and Clear and Remove hide
 * images without destroying them.
 */
#include "puzzle/CellMarks.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

void CellMarks::Show(const std::vector<CellPosition>& cells, float tilesize, engine::Color color, float seconds,
                     bool filled) {
    while (m_pool.size() < cells.size()) {
        engine::Image& frame = engine::ui::MakeImage(gameObject(), "Mark", {0, 0}, {0, 0}, color, frameSprite);
        // The marks lie over the grid and must not catch presses meant for it.
        frame.SetRaycastTarget(false);
        m_pool.push_back(&frame);
    }
    for (std::size_t i = 0; i < m_pool.size(); ++i) {
        engine::Image& frame = *m_pool[i];
        const bool used = i < cells.size();
        frame.gameObject().SetActive(used);
        if (used) {
            // Rows grow downwards while y grows upwards: with tiles of 40, cell (2, 3) lands at
            // (80, -120).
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

void CellMarks::Remove(const std::vector<CellPosition>& cells) {
    for (std::size_t i = 0; i < m_cells.size();) {
        // After a removal i stays put, since the next cell has moved into its place.
        if (std::find(cells.begin(), cells.end(), m_cells[i]) == cells.end()) {
            ++i;
            continue;
        }
        // Its image goes behind those in use; the others keep their order.
        const auto used = static_cast<std::ptrdiff_t>(m_cells.size());
        const auto at = static_cast<std::ptrdiff_t>(i);
        // With images A B C D, three in use, removing the first gives B C A D, and A is then
        // hidden.
        std::rotate(m_pool.begin() + at, m_pool.begin() + at + 1, m_pool.begin() + used);
        m_pool[static_cast<std::size_t>(used - 1)]->gameObject().SetActive(false);
        m_cells.erase(m_cells.begin() + at);
    }
}

void CellMarks::Update() {
    if (m_cells.empty() || m_left <= 0) {
        return;
    }
    m_left -= engine::Engine::Current().time().unscaledDeltaTime();
    if (m_left <= 0) {
        Clear();
    } else {
        // Keeps frames coming so that the countdown can run out.
        engine::Engine::Current().RequestFrame();
    }
}
