/*
 * Reads the frame's key events and works the on-screen keys and buttons with them. Direction and
 * action keys are kept in two lists in the order pressed, and the newest entry of each drives its
 * on-screen key; the other keys press buttons directly. Losing the right to listen, or an open
 * modal, empties both lists and lets the on-screen keys go.
 */
#include "puzzle/KeyboardKeys.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusGroup.h"
#include "puzzle/CrossKeyScript.h"
#include "puzzle/EnterKeyScript.h"

namespace {

using Key = CursorController::CROSS_KEY_STATUS;
using Half = CursorController::ENTER_KEY_STATUS;

// The cross key's direction a key holds, or NONE for a key that is no direction.
Key DirectionOf(const std::string& key) {
    if (key == "Up" || key == "Pad Up") return Key::UP;
    if (key == "Down" || key == "Pad Down") return Key::DOWN;
    if (key == "Left" || key == "Pad Left") return Key::LEFT;
    if (key == "Right" || key == "Pad Right") return Key::RIGHT;
    return Key::NONE;
}

// The action key's half a key holds, or NONE.
Half HalfOf(const std::string& key) {
    if (key == "Z" || key == "Space" || key == "Pad A") return Half::SPACE;
    if (key == "X" || key == "Left Shift" || key == "Right Shift" || key == "Pad B") return Half::SHIFT;
    return Half::NONE;
}

void Press(engine::Button* button) {
    if (button != nullptr) {
        button->Press();
    }
}

}  // namespace

void KeyboardKeys::Drive(const std::vector<std::string>& held, bool cross) {
    KeyScript* key = cross ? static_cast<KeyScript*>(crossKey) : static_cast<KeyScript*>(enterKey);
    if (key == nullptr) {
        return;
    }
    // The last entry is the key pressed latest. With Left held and then Up pressed, Up wins;
    // letting Up go makes Left the last again, and the cross key returns to it.
    if (held.empty()) {
        key->LetKeys();
    } else if (cross) {
        crossKey->Press(DirectionOf(held.back()));
    } else {
        enterKey->Press(HalfOf(held.back()));
    }
}

// The lists are emptied before Drive sees them, which makes it let both keys go. Resetting
// m_padYAt means that a Y still down presses nothing when it comes up.
void KeyboardKeys::Release() {
    m_padYAt = -1;
    m_directions.clear();
    m_halves.clear();
    Drive(m_directions, true);
    Drive(m_halves, false);
}

void KeyboardKeys::SetListening(bool listening) {
    m_listening = listening;
    if (!listening) {
        Release();
    }
}

void KeyboardKeys::Update() {
    if (!m_listening || engine::FocusGroup::ModalOpen()) {
        if (!m_directions.empty() || !m_halves.empty()) {
            Release();
        }
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    const double now = engine.time().realtimeSinceStartup();
    bool directions = false, halves = false;
    for (const engine::KeyEvent& event : engine.input().keyEvents()) {
        auto update = [&](std::vector<std::string>& held) {
            // Erasing first serves both cases: a release removes the key, and a repeated press
            // moves it to the end instead of listing it twice.
            std::erase(held, event.key);
            if (event.down) {
                held.push_back(event.key);
            }
        };
        if (DirectionOf(event.key) != Key::NONE) {
            update(m_directions);
            directions = true;
        } else if (HalfOf(event.key) != Half::NONE) {
            update(m_halves);
            halves = true;
        } else if (event.key == "Pad Y") {
            if (event.down) {
                m_padYAt = now;
                m_padYHinted = false;
            } else if (m_padYAt >= 0) {
                // A hold that has already pressed the hint key must not press the back key as well
                // on release.
                if (!m_padYHinted) {
                    Press(backButton);
                }
                m_padYAt = -1;
            }
        } else if (!event.down) {
            continue;
        } else if (event.key == "Backspace") {
            Press(backButton);
        } else if (event.key == "H") {
            Press(hintButton);
        } else if (event.key == "C") {
            Press(checkButton);
        } else if (event.key == "R" || event.key == "Pad X") {
            Press(redoButton);
        } else if (event.key == "Escape" || event.key == "Pad Back") {
            Press(escapeButton);
        } else if (event.key == "Return" || event.key == "Pad Start") {
            Press(returnButton);
        }
    }
    // Checked after the events, so a Y released this frame no longer counts as held. Pressed at
    // 10.0 s, it gives the hint from 10.5 s on, or the back key if let go at 10.3 s. With no
    // hintButton, m_padYHinted stays false and the release is always the back key.
    if (m_padYAt >= 0 && !m_padYHinted) {
        if (now - m_padYAt >= kHoldSeconds && hintButton != nullptr) {
            m_padYHinted = true;
            hintButton->Press();
        } else {
            // Another frame is needed to measure the hold again, even if no new event arrives.
            engine.RequestFrame();
        }
    }
    // Each list is driven once, after all the events, so only the frame's final state reaches the
    // on-screen key.
    if (directions) {
        Drive(m_directions, true);
    }
    if (halves) {
        Drive(m_halves, false);
    }
}
