/*
 * Turns each frame's key events into holds on the two on-screen keys and presses of the buttons.
 * Update keeps one list of held keys per on-screen key, and Drive passes the newest entry on as a
 * Hold, or calls Let when the list is empty. Both on-screen keys are pressed with the pointer id
 * kPointer, so a finger already on one keeps it. The controller's Y is timed across frames to
 * choose between back and hint.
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

// Where a key press points on its on-screen key, in world units from the key's centre.
bool DirectionOffset(const std::string& key, engine::Vec2& offset) {
    if (key == "Up" || key == "Pad Up") offset = {0, 1.2f};
    else if (key == "Down" || key == "Pad Down") offset = {0, -1.2f};
    else if (key == "Left" || key == "Pad Left") offset = {-1.2f, 0};
    else if (key == "Right" || key == "Pad Right") offset = {1.2f, 0};
    else return false;
    return true;
}

// The same for the two-part key: fill points to its upper half and cross to its lower half. A
// false result leaves offset untouched.
bool HalfOffset(const std::string& key, engine::Vec2& offset) {
    if (key == "Z" || key == "Space" || key == "Pad A") offset = {0, 1.0f};
    else if (key == "X" || key == "Left Shift" || key == "Right Shift" || key == "Pad B") offset = {0, -1.0f};
    else return false;
    return true;
}

}  // namespace

void KeyboardKeys::Drive(const std::vector<std::string>& held, bool cross) {
    KeyScript* key = cross ? static_cast<KeyScript*>(crossKey) : static_cast<KeyScript*>(enterKey);
    if (key == nullptr) {
        return;
    }
    // An empty list means the last key was let go; Let does nothing if a finger owns the on-screen
    // key.
    if (held.empty()) {
        key->Let(kPointer);
        return;
    }
    engine::Vec2 offset;
    // The newest key decides. With Left held and then Up pressed, the list is Left, Up and Up
    // drives; once Up is released, Left drives again.
    if (cross ? DirectionOffset(held.back(), offset) : HalfOffset(held.back(), offset)) {
        key->Hold(kPointer, offset);
    }
}

void KeyboardKeys::Release() {
    // Forgets a Y press in progress, so its later release does not press the back button.
    m_padY = -1;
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
        // Release runs only while something is held. Events that arrive in this state are not
        // read, so a key kept down throughout counts again only after a new down event.
        if (!m_directions.empty() || !m_halves.empty()) {
            Release();
        }
        return;
    }
    bool directions = false, halves = false;
    for (const engine::KeyEvent& event : engine::Engine::Current().input().keyEvents()) {
        engine::Vec2 unused;
        auto update = [&](std::vector<std::string>& held) {
            // Erasing before adding keeps each key in the list once, so a repeated down event
            // moves it to the end and a single up event removes it.
            std::erase(held, event.key);
            if (event.down) {
                held.push_back(event.key);
            }
        };
        if (DirectionOffset(event.key, unused)) {
            update(m_directions);
            directions = true;
        } else if (HalfOffset(event.key, unused)) {
            update(m_halves);
            halves = true;
        } else if (event.key == "Pad Y") {
            if (event.down) {
                m_padY = 0;
                m_padYHinted = false;
            } else if (m_padY >= 0) {
                // Let go before the hint was given, this was a short press and means back. Down
                // and up within one frame also end here, as m_padY is then 0.
                if (!m_padYHinted && backButton != nullptr) {
                    backButton->Press();
                }
                m_padY = -1;
            }
        } else if (event.down && event.key == "Backspace" && backButton != nullptr) {
            backButton->Press();
        } else if (event.down && event.key == "H" && hintButton != nullptr) {
            hintButton->Press();
        } else if (event.down && event.key == "C" && checkButton != nullptr) {
            checkButton->Press();
        } else if (event.down && (event.key == "R" || event.key == "Pad X") && redoButton != nullptr) {
            redoButton->Press();
        } else if (event.down && (event.key == "Escape" || event.key == "Pad Back") && retireButton != nullptr &&
                   retireKeys) {
            retireButton->Press();
        }
    }
    if (m_padY >= 0 && !m_padYHinted) {
        m_padY += engine::Engine::Current().time().unscaledDeltaTime();
        // The hint comes while Y is still down, and m_padYHinted stops it from repeating. At 0.1 s
        // a frame, the fifth frame or so reaches 0.5 s.
        if (m_padY >= kHoldSeconds && hintButton != nullptr) {
            m_padYHinted = true;
            hintButton->Press();
        } else {
            // Asks for another frame so that the hold goes on being timed without new input.
            engine::Engine::Current().RequestFrame();
        }
    }
    // Driving after the loop applies several events of one frame as a single change, using the
    // final list.
    if (directions) {
        Drive(m_directions, true);
    }
    if (halves) {
        Drive(m_halves, false);
    }
}
