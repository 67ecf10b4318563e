/*
 * Turns one pointer's press on the grid into cursor moves and cell changes. The press notes its
 * first cell and that cell's state, then makes its first change at once, after a long hold, on
 * leaving the cell or on letting go. That change fixes which state is painted and which state may
 * be painted over; later drags repeat it along a single axis. m_pointer marks the press in
 * progress, so events from other pointers are ignored until End clears it.
 */
#include "puzzle/GridTouch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "model/Picmi.h"
#include "puzzle/CursorController.h"
#include "puzzle/Loupe.h"

using Half = CursorController::ENTER_KEY_STATUS;

void GridTouch::SetListening(bool listening) {
    // touchCells is sampled here, so a later change to it takes effect at the next call.
    m_listening = listening && touchCells;
    if (!m_listening) {
        // With m_pointer cleared, the drags and the release still to come from this press change
        // nothing.
        End();
        if (_hover != nullptr) {
            _hover->SetActive(false);
        }
    }
}

std::optional<CellPosition> GridTouch::CellAt(engine::Vec2 screen) const {
    const Picmi* game = _cursor != nullptr ? _cursor->game() : nullptr;
    engine::Canvas* canvas = _tilesArea != nullptr ? _tilesArea->GetComponentInParent<engine::Canvas>() : nullptr;
    const float size = _cursor != nullptr ? _cursor->tilesize() : 0;
    if (game == nullptr || canvas == nullptr || size <= 0) {
        return std::nullopt;
    }
    const engine::RectTransform& area = _tilesArea->rect();
    // Inverting the cells-to-screen matrix brings the pointer into the area's own units, where y
    // runs up; columns therefore count from the left edge and rows down from yMax. With size 40
    // and both edges at 0, the point (95, -50) is column 2, row 1.
    const engine::Vec2 local = (canvas->toScreen() * area.CanvasMatrix()).Inverse().Apply(screen);
    const engine::RectF r = area.rect();
    // A plain cast would round -0.5 to 0 and take a point just left of the grid for column 0;
    // floor gives -1, which the range check rejects.
    const int x = static_cast<int>(std::floor((local.x - r.x) / size));
    const int y = static_cast<int>(std::floor((r.yMax() - local.y) / size));
    if (x < 0 || y < 0 || x >= game->width() || y >= game->height()) {
        return std::nullopt;
    }
    return CellPosition{x, y};
}

void GridTouch::OnPointerDown(engine::PointerEventData& data) {
    if (!m_listening || m_pointer || _cursor->game() == nullptr || _cursor->game()->isGameClear()) {
        return;
    }
    const std::optional<CellPosition> cell = CellAt(data.position);
    if (!cell) {
        return;
    }
    m_pointer = data.pointerId;
    m_finger = data.pointerId >= 0;
    if (_hover != nullptr) {
        _hover->SetActive(false);  // the cursor comes to the cell: one frame is enough
    }
    m_start = m_last = *cell;
    m_axis = Axis::None;
    m_pressedAt = engine::Engine::Current().time().realtimeSinceStartup();
    m_changed = false;
    m_at = data.position;
    _cursor->MoveTo(*cell);
    // GetTileStatus takes no cell, so the cursor has to be moved to the pressed one first.
    m_pre = _cursor->GetTileStatus();
    // The mouse crosses without waiting. FirstChange sets m_changed, which keeps the release from
    // making a second change.
    if (data.secondary || (!m_finger && data.control)) {
        FirstChange(true);
    }
    ShowLoupe();
}

void GridTouch::Update() {
    // Only a finger crosses by holding still: a mouse has its right button.
    if (!m_pointer || m_changed || !m_finger) {
        return;
    }
    const double held = engine::Engine::Current().time().realtimeSinceStartup() - m_pressedAt;
    if (held >= kLongPressSeconds) {
        FirstChange(true);
        ShowLoupe();
    }
}

void GridTouch::OnDrag(engine::PointerEventData& data) {
    if (!m_pointer || data.pointerId != *m_pointer) {
        return;
    }
    m_at = data.position;
    const engine::RectTransform& area = _tilesArea->rect();
    engine::Canvas* canvas = _tilesArea->GetComponentInParent<engine::Canvas>();
    const float size = _cursor->tilesize();
    // The cell under the finger, off the grid as well: the paint stops at the line's end.
    const engine::Vec2 local = (canvas->toScreen() * area.CanvasMatrix()).Inverse().Apply(data.position);
    const engine::RectF r = area.rect();
    const CellPosition under{static_cast<int>(std::floor((local.x - r.x) / size)),
                             static_cast<int>(std::floor((r.yMax() - local.y) / size))};
    // The axis is chosen once, from the first cell outside the starting one, and holds until End
    // even if the finger wanders. Offsets of (1, -3) give Column; a tie such as (2, 2) gives Row.
    if (m_axis == Axis::None) {
        const int dx = under.x - m_start.x, dy = under.y - m_start.y;
        if (dx == 0 && dy == 0) {
            ShowLoupe();
            return;
        }
        m_axis = std::abs(dx) >= std::abs(dy) ? Axis::Row : Axis::Column;
        if (!m_changed) {
            FirstChange(false);
        }
    }
    const Picmi& game = *_cursor->game();
    // The coordinate across the line stays that of the first cell. On a grid 10 wide, a Row press
    // from (3, 4) with the finger at (12, 6) paints up to (9, 4).
    CellPosition target = m_axis == Axis::Row ? CellPosition{under.x, m_start.y} : CellPosition{m_start.x, under.y};
    target.x = std::clamp(target.x, 0, game.width() - 1);
    target.y = std::clamp(target.y, 0, game.height() - 1);
    PaintTo(target);
    ShowLoupe();
}

void GridTouch::OnPointerUp(engine::PointerEventData& data) {
    if (!m_pointer || data.pointerId != *m_pointer) {
        return;
    }
    if (!m_changed && m_listening) {
        FirstChange(false);  // a tap
    }
    End();
}

void GridTouch::OnPointerCancel(engine::PointerEventData& data) {
    if (m_pointer && data.pointerId == *m_pointer) {
        m_changed = true;  // a cancelled press changes nothing more
        End();
    }
}

void GridTouch::FirstChange(bool cross) {
    m_changed = true;
    // Worked out once from the first cell and reused by PaintTo, so the whole stroke applies one
    // result instead of toggling cell by cell.
    m_post = CursorController::GetPostTileStatus(m_pre, cross ? Half::SHIFT : Half::SPACE);
    _cursor->MoveTo(m_start);
    _cursor->ChangeTileStatus(m_post, true, PlayerAction::Source::Pointer);
}

void GridTouch::PaintTo(CellPosition cell) {
    // Pointer events can skip cells, so the path is walked in single steps: from (2, 4) to (5, 4)
    // it visits columns 3, 4 and 5. The cursor moves onto each of them, even where the state
    // differs from m_pre and nothing is painted.
    while (!(m_last == cell)) {
        m_last.x += cell.x > m_last.x ? 1 : cell.x < m_last.x ? -1 : 0;
        m_last.y += cell.y > m_last.y ? 1 : cell.y < m_last.y ? -1 : 0;
        _cursor->MoveTo(m_last);
        if (_cursor->GetTileStatus() == m_pre) {
            _cursor->ChangeTileStatus(m_post, false, PlayerAction::Source::Pointer);
        }
    }
}

// May run with no press in progress. m_changed is left alone, because the next OnPointerDown
// resets it.
void GridTouch::End() {
    m_pointer.reset();
    m_axis = Axis::None;
    if (_loupe != nullptr) {
        _loupe->Hide();
    }
}

void GridTouch::Hover(const engine::PointerEventData& data) {
    if (_hover == nullptr) {
        return;
    }
    const std::optional<CellPosition> cell = m_listening && !m_pointer ? CellAt(data.position) : std::nullopt;
    _hover->SetActive(cell.has_value());
    if (cell) {
        const float size = _cursor->tilesize();
        // Rows run down while y runs up, hence the minus: cell (2, 1) at size 40 is placed at (80,
        // -40).
        _hover->rect().PlaceTopLeft({static_cast<float>(cell->x) * size, -static_cast<float>(cell->y) * size}, {size, size});
    }
}

void GridTouch::OnPointerExit(engine::PointerEventData&) {
    if (_hover != nullptr) {
        _hover->SetActive(false);
    }
}

void GridTouch::ShowLoupe() {
    if (_loupe != nullptr && m_finger && m_pointer) {
        // The picture centres on m_last, the last cell of the painted line, while m_at, the
        // finger's real position, only decides where the loupe stands.
        _loupe->Show(*_cursor->game(), m_last, m_at);
    }
}
