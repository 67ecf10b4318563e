#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "model/PlayerAction.h"

class CellMarks;
class CursorController;
class Picmi;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The hint and the mistake check of the puzzle screen: what the model finds is shown on the grid
// (the cursor moved there, the cells framed) and said in one line on a card beside the grid, and
// reported. A hint's frames stay on its cells until the player changes them or asks again; wrong
// cells are covered in red for a few seconds, also a box that mistakes shown at once turned into a
// cross, which the card explains with what it cost. The hint and check keys show what they will
// cost. The card goes after a while or with the next hint or check; while quiet (the teaching
// talks) it is not shown.
class PuzzleHelp : public engine::Component {
public:
    static constexpr float kHintSeconds = 6;
    static constexpr float kCheckSeconds = 3;

    CursorController* _cursor = nullptr;
    CellMarks* _marks = nullptr;       // a hint's cells
    CellMarks* _wrongMarks = nullptr;  // wrong cells
    engine::GameObject* _card = nullptr;
    engine::Text* _cardText = nullptr;
    engine::Text* _hintCost = nullptr;   // optional: on the hint key
    engine::Text* _checkCost = nullptr;  // optional: on the check key

    void SetGame(std::shared_ptr<Picmi> game);
    void Hint();
    void Check();
    // Quiet, the card stays hidden; the keys' costs are shown again (the teaching waives them).
    void SetQuiet(bool quiet);
    // The line the card says (also while quiet), or empty while it says nothing.
    std::string said() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Say(const std::string& text, float seconds);
    // What the game changed: the hint's frames leave the cells that changed, a wrong box is shown.
    void Heard(const BoardChanges& changes);
    void ShowCosts();

    std::shared_ptr<Picmi> m_game;
    int m_observer = 0;
    float m_left = 0;
    bool m_quiet = false;
    bool m_saidQuietly = false;
    std::string m_said;
    int m_cost = -1;  // the cost the keys show
};
