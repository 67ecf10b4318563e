#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "model/Board.h"

class CursorController;
class KeyboardKeys;
class Picmi;
class PlayClock;
class PuzzleHelp;
namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The first-run teaching of the puzzle's controls, on the puzzle itself: a card beside the grid says
// what to do and an outline shows the control; each step waits until the player has done it (by
// keys, touch or mouse alike): move the cursor, fill, cross, cross with the mouse's right button
// (only for a player who uses a mouse), paint, undo, redo, a hint, a check, and what a struck number
// means. While it talks the clock stands, hints and checks cost nothing, and the hint's own card
// stays away from its card; the cursor starts on an undecided cell. Escape (controller Back) or the
// card's Skip ends it at any step; finished or skipped, it is never shown again.
class Tutorial : public engine::Component {
public:
    enum class Step { Move, Fill, Cross, RightClick, Paint, Undo, Redo, Hint, Check, Numbers, Done };
    static constexpr int kSteps = 10;
    // The cells a paint changes before the step counts it done.
    static constexpr int kPaintCells = 3;

    CursorController* _cursor = nullptr;
    KeyboardKeys* _keyboard = nullptr;  // Escape skips here instead of asking to give up, Return says "Got it"
    PlayClock* _clock = nullptr;        // stands while it talks
    PuzzleHelp* _help = nullptr;        // quiet while it talks
    engine::GameObject* _card = nullptr;
    engine::Text* _text = nullptr;
    engine::Text* _count = nullptr;
    engine::Button* _skip = nullptr;
    engine::Button* _ok = nullptr;     // the last step's "Got it"
    engine::Button* _undo = nullptr;   // the round undo key
    engine::Button* _redo = nullptr;   // and the redo key beside it
    engine::Button* _hint = nullptr;
    engine::Button* _check = nullptr;
    std::vector<engine::GameObject*> _outlines;  // one a step, round its control

    // Starts the teaching on game unless it is behind the player (or always, asked again). The
    // mouse's step is taught when the player has used a mouse before it comes.
    void Begin(std::shared_ptr<Picmi> game, bool again = false);
    bool running() const { return m_step != Step::Done; }
    Step step() const { return m_step; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Go(Step step);
    // "3 / 10": the step among those taught.
    void ShowCount();
    void Finish(bool skipped);
    bool StepDone();
    // The steps taught, in order.
    std::vector<Step> Steps() const;
    // Cells that differ from the grid as the step began.
    int Changed(Board::State to, bool any) const;
    void Hold(bool held);

    std::shared_ptr<Picmi> m_game;
    Step m_step = Step::Done;
    bool m_mouse = false;
    std::vector<Board::State> m_grid;
    CellPosition m_cursorAt;
    // Pressed during the step: the keys and the mouse's cross.
    bool m_undone = false, m_redone = false, m_hinted = false, m_checked = false, m_ok = false;
    bool m_rightClicked = false;
    bool m_skip = false;
    std::vector<std::pair<engine::Button*, std::uint64_t>> m_listeners;
    int m_observer = 0;
    bool m_listening = false;
    engine::Button* m_escape = nullptr;  // what Escape pressed before the teaching
};
