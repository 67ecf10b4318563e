#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "model/Board.h"

class CursorController;
class Loupe;

// Touch and the mouse on the grid's cells. A tap or click changes the cell as the action key's upper
// half does; a finger's long press, the mouse's right button or a click with Control held as its
// lower half does (a slow click at a desk stays a click). Moving on from the first cell paints that
// first change along the row or column the move took, under the same rule as the action key's
// painting (only cells still as the first cell was); the whole press is one step for the back key.
// The cursor follows. While a finger is down, the loupe shows its cells enlarged beside it. Nothing
// happens while it does not listen (the keys are off, or the player turned touching cells off).
class GridTouch : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerCancelHandler,
                  public engine::IDragHandler,
                  public engine::IPointerEnterExitHandler {
public:
    static constexpr float kLongPressSeconds = 0.4f;

    CursorController* _cursor = nullptr;
    engine::GameObject* _tilesArea = nullptr;  // the grid's cells, in rows from its top-left corner
    Loupe* _loupe = nullptr;                   // optional
    engine::GameObject* _hover = nullptr;      // optional: the frame round the cell under the mouse
    bool touchCells = true;                    // the player's setting: off, it never listens

    void SetListening(bool listening);
    bool listening() const { return m_listening; }
    // The cell under a screen position, if it is on the grid.
    std::optional<CellPosition> CellAt(engine::Vec2 screen) const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerCancel(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    float DragThreshold() const override { return 0; }
    bool TakesSecondary() const override { return true; }
    // The mouse over the grid frames the cell under it.
    void OnPointerEnter(engine::PointerEventData& data) override { Hover(data); }
    void OnPointerHover(engine::PointerEventData& data) override { Hover(data); }
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override { End(); }

private:
    enum class Axis { None, Row, Column };
    // Makes the press's first change on its first cell: the upper half's (fill) or the lower half's (cross).
    void FirstChange(bool cross);
    // Paints from the last cell to cell, one cell at a time along the press's line.
    void PaintTo(CellPosition cell);
    void End();
    void ShowLoupe();
    void Hover(const engine::PointerEventData& data);

    bool m_listening = false;
    std::optional<int> m_pointer;  // the pointer that pressed on the grid
    bool m_finger = false;
    bool m_changed = false;  // the first change is made: moving paints
    double m_pressedAt = 0;  // on the real-time clock: a long press counts from the press itself
    CellPosition m_start, m_last;
    Axis m_axis = Axis::None;
    Board::State m_pre = Board::State::Nothing, m_post = Board::State::Nothing;
    engine::Vec2 m_at;  // the finger, in screen pixels
};
