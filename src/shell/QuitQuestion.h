#pragma once

#include "engine/core/Component.h"

// The question before the game ends, where the platform lets an app end itself (a desktop's window;
// a page is closed by its browser). Escape on the title and Ctrl+Q on any screen ask it. Quit has the
// focus, so Escape then Return leaves and a second Escape stays; the app ends as a closed window
// does, every record saved.
class QuitQuestion : public engine::Component {
public:
    // The key the window reports for Ctrl+Q.
    static constexpr const char* kQuitKey = "Ctrl+Q";

    // Opens the question, unless it is open already; false where the app cannot end itself.
    static bool Ask();
    static bool IsOpen();

protected:
    // One for the whole run: a later one removes its own object at once.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_duplicate = false;
};
