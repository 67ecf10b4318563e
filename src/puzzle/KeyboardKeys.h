#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CrossKeyScript;
class EnterKeyScript;
namespace engine {
class Button;
}

// The puzzle's keys on the keyboard and a game controller, the one reader of the puzzle's key
// events: the arrows and the d-pad hold the cross key in their direction, Z or Space (A) hold the
// action key's fill half, X or Shift (B) its cross half (the key pressed last wins); Backspace (Y)
// presses the back key, R (X) the redo key, H (Y held) the hint key, C the check key, Escape (Back)
// escapeButton and Return (Start) returnButton. Y is the back key when let go before kHoldSeconds,
// the hint key once held that long.
class KeyboardKeys : public engine::Component {
public:
    CrossKeyScript* crossKey = nullptr;
    EnterKeyScript* enterKey = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* redoButton = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* checkButton = nullptr;
    // What Escape and Return press: the retire question's button and none, or the teaching's Skip
    // and "Got it" while it runs.
    engine::Button* escapeButton = nullptr;
    engine::Button* returnButton = nullptr;
    static constexpr float kHoldSeconds = 0.5f;

    // Lets go of every key and stops listening (a dialog or the clear), or listens again.
    void SetListening(bool listening);

protected:
    void Update() override;
    void OnDisable() override { Release(); }

private:
    void Release();
    void Drive(const std::vector<std::string>& held, bool cross);

    std::vector<std::string> m_directions;  // held, in the order pressed
    std::vector<std::string> m_halves;
    bool m_listening = true;
    double m_padYAt = -1;  // when the controller's Y went down (real time), or -1
    bool m_padYHinted = false;
};
