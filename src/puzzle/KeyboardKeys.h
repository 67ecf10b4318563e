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
// redo key and Escape (Back) the retire question. Holding a key holds the on-screen key; the key pressed last wins.
class KeyboardKeys : public engine::Component {
public:
    // The pointer id the keyboard presses the on-screen keys with.
    static constexpr int kPointer = -100;

    CrossKeyScript* crossKey = nullptr;
    EnterKeyScript* enterKey = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* redoButton = nullptr;
    engine::Button* retireButton = nullptr;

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
};
