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

// Lets the keyboard and a game controller drive the on-screen keys: the arrows and the d-pad are the
// cross key, Z or Space (A) fill, X or Shift (B) cross, Backspace (Y) is the back key, R (X) the
// redo key, H (Y held) the hint key, C the check key and Escape (Back) the retire question. Holding
// a key holds the on-screen key; the key pressed last wins. Y is the back key when let go before
// kHoldSeconds, the hint key once held that long.
class KeyboardKeys : public engine::Component {
public:
    // The pointer id the keyboard presses the on-screen keys with.
    static constexpr int kPointer = -100;

    CrossKeyScript* crossKey = nullptr;
    EnterKeyScript* enterKey = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* redoButton = nullptr;
    engine::Button* retireButton = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* checkButton = nullptr;
    static constexpr float kHoldSeconds = 0.5f;
    // Off while something else takes Escape (the teaching, which it skips).
    bool retireKeys = true;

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
    float m_padY = -1;  // how long the controller's Y is held, or -1
    bool m_padYHinted = false;
};
