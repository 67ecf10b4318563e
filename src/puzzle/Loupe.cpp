/*
 * Shows an enlarged square of cells around one cell, placed clear of the finger. Build creates the
 * images once and has to run before Show, which only recolours them, finds a position and makes
 * the loupe visible. m_cells and m_crosses are filled in the same row-by-row order, so one index
 * serves both.
 */
#include "puzzle/Loupe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "model/Picmi.h"

namespace {

constexpr float kFrame = 10;                 // the rim around the cells
constexpr float kClearance = 110;            // between the loupe's edge and the finger: a fingertip's room
constexpr float kGap = 2;                    // between cells
const engine::Color kOutside = engine::Color::Bytes(200, 190, 175);  // beyond the grid's edge

}  // namespace

void Loupe::Build() {
    const float side = kSpan * kCellSize + 2 * kFrame;
    rect().SetSizeDelta({side, side});
    for (int y = 0; y < kSpan; ++y) {
        for (int x = 0; x < kSpan; ++x) {
            // Centres the square on the loupe's middle. With a kSpan of 5, columns 0, 2 and 4 lie
            // at -2, 0 and +2 cells; y is reversed so that row 0 is on top.
            const engine::Vec2 at{(static_cast<float>(x) - (kSpan - 1) / 2.0f) * kCellSize,
                                  ((kSpan - 1) / 2.0f - static_cast<float>(y)) * kCellSize};
            engine::Image& cell = engine::ui::MakeImage(gameObject(), "Cell", at, {kCellSize - kGap, kCellSize - kGap},
                                                        engine::Color::White());
            // The loupe's images must not catch pointer events meant for what lies beneath them.
            cell.SetRaycastTarget(false);
            m_cells.push_back(&cell);
            engine::Image& cross = engine::ui::MakeImage(cell.gameObject(), "Cross", {0, 0},
                                                         {kCellSize - kGap, kCellSize - kGap}, engine::Color::White(),
                                                         crossSprite);
            cross.SetRaycastTarget(false);
            cross.gameObject().SetActive(false);
            m_crosses.push_back(&cross);
        }
    }
    // The finger's own cell, framed as the cursor is.
    engine::Image& mark = engine::ui::MakeImage(gameObject(), "Mark", {0, 0}, {kCellSize + 4, kCellSize + 4}, markColor,
                                                markSprite);
    mark.SetRaycastTarget(false);
    gameObject().SetActive(false);
}

void Loupe::Show(const Picmi& game, CellPosition cell, engine::Vec2 screen) {
    for (int y = 0; y < kSpan; ++y) {
        for (int x = 0; x < kSpan; ++x) {
            const auto index = static_cast<std::size_t>(y * kSpan + x);
            engine::Image& image = *m_cells[index];
            // The integer half puts the given cell in the middle of an odd span: with kSpan 5 and
            // cell.x 0, columns 0 and 1 fall at -2 and -1, outside the grid, and column 2 is the
            // cell itself.
            const int cx = cell.x + x - kSpan / 2, cy = cell.y + y - kSpan / 2;
            const bool inside = cx >= 0 && cy >= 0 && cx < game.width() && cy < game.height();
            // stateAt is asked only for cells on the grid; the others count as Nothing, which also
            // hides their cross.
            const Board::State state = inside ? game.stateAt(cx, cy) : Board::State::Nothing;
            m_crosses[index]->gameObject().SetActive(state == Board::State::Cross);
            if (!inside) {
                image.SetSprite(nullptr);
                image.SetColor(kOutside);
                continue;
            }
            image.SetSprite(state == Board::State::Box ? boxSprite : nothingSprite);
            // The images are reused, so one that lay beyond the edge last time still carries
            // kOutside until it is set back to white.
            image.SetColor(engine::Color::White());
        }
    }
    // Above the finger, kept on the screen; below it when there is no room above.
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const engine::RectTransform* parent = gameObject().parent() != nullptr ? &gameObject().parent()->rect() : nullptr;
    if (canvas == nullptr || parent == nullptr) {
        return;
    }
    const engine::Affine2 toParent = (canvas->toScreen() * parent->CanvasMatrix()).Inverse();
    const engine::Vec2 finger = toParent.Apply(screen);
    const engine::RectF area = parent->rect();
    const float side = rect().sizeDelta().x;
    // Measured to the loupe's centre, so its near edge stays kClearance from the finger. With a
    // side of 300 this is 150 + 110 = 260; a finger at y 200 would put the top edge at 610, and an
    // area ending at 500 sends the loupe to the side.
    const float away = side / 2 + kClearance;
    engine::Vec2 at{finger.x, finger.y + away};
    if (at.y + side / 2 > area.yMax()) {
        // No room above: beside the finger (the hand is below it), right of it, away from the
        // rows' numbers, when there is room there.
        at = {finger.x + away, finger.y};
        if (at.x + side / 2 > area.xMax()) {
            at.x = finger.x - away;
        }
    }
    // std::clamp needs its lower bound no greater than its upper one, so the parent has to be at
    // least as large as the loupe both ways.
    at.x = std::clamp(at.x, area.x + side / 2, area.x + area.width - side / 2);
    at.y = std::clamp(at.y, area.y + side / 2, area.y + area.height - side / 2);
    // The anchored position counts from the anchor, not from the parent's origin, so the anchor's
    // point is subtracted. For an area from -400, 800 wide, with the anchor at 0.5, that point is
    // 0 and x stays as it is.
    rect().SetAnchoredPosition(at - engine::Vec2{area.x + area.width * rect().anchorMin().x, area.y + area.height * rect().anchorMin().y});
    gameObject().SetActive(true);
}

void Loupe::Hide() { gameObject().SetActive(false); }

bool Loupe::shown() const { return gameObject().activeSelf(); }
