#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

class CellMarks;
class CursorController;
class Picmi;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The hint and the mistake check of the puzzle screen: what the model finds is shown on the grid
// (the cursor moved there, the cells framed) and said in one line on a card beside the grid, and
// reported. The card goes after a while or with the next hint or check.
class PuzzleHelp : public engine::Component {
public:
    static constexpr float kHintSeconds = 6;
    static constexpr float kCheckSeconds = 2;

    CursorController* _cursor = nullptr;
    CellMarks* _marks = nullptr;
    engine::GameObject* _card = nullptr;
    engine::Text* _cardText = nullptr;

    void SetGame(std::shared_ptr<Picmi> game) { m_game = std::move(game); }
    void Hint();
    void Check();
    // The line the card says, or empty while it is not shown.
    std::string said() const;

protected:
    void Update() override;

private:
    void Say(const std::string& text, float seconds);

    std::shared_ptr<Picmi> m_game;
    float m_left = 0;
};
