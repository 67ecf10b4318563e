#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "model/Board.h"

class CursorController;
class KeyboardKeys;
class Picmi;
namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The first-run teaching of the puzzle's controls, on the puzzle itself: a card beside the grid says
// what to do and an outline shows the control; each step waits until the player has done it (by
// keys, touch or mouse alike): move the cursor, fill, cross, paint, undo, and what a struck number
// means. Escape (controller Back) or the card's Skip ends it at any step; finished or skipped, it
// is never shown again.
class Tutorial : public engine::Component {
public:
    enum class Step { Move, Fill, Cross, Paint, Undo, Numbers, Done };
    static constexpr int kSteps = 6;
    // The cells a paint changes before the step counts it done.
    static constexpr int kPaintCells = 3;

    CursorController* _cursor = nullptr;
    KeyboardKeys* _keyboard = nullptr;  // Escape skips here instead of asking to give up, Return says "Got it"
    engine::GameObject* _card = nullptr;
    engine::Text* _text = nullptr;
    engine::Text* _count = nullptr;
    engine::Button* _skip = nullptr;
    engine::Button* _ok = nullptr;    // the last step's "Got it"
    engine::Button* _undo = nullptr;  // the round undo key
    std::vector<engine::GameObject*> _outlines;  // one a step, round its control

    // Starts the teaching on game unless it is behind the player (or always, asked again).
    void Begin(std::shared_ptr<Picmi> game, bool again = false);
    bool running() const { return m_step != Step::Done; }
    Step step() const { return m_step; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Go(Step step);
    void Finish(bool skipped);
    bool StepDone();
    // Cells that differ from the grid as the step began.
    int Changed(Board::State to, bool any) const;

    std::shared_ptr<Picmi> m_game;
    Step m_step = Step::Done;
    std::vector<Board::State> m_grid;
    CellPosition m_cursorAt;
    bool m_undone = false;
    bool m_ok = false;
    bool m_skip = false;
    std::uint64_t m_undoListener = 0, m_okListener = 0, m_skipListener = 0;
    bool m_listening = false;
    engine::Button* m_escape = nullptr;  // what Escape pressed before the teaching
};
