#pragma once

#include <string>

// Whether the first-run teaching of the puzzle's controls is behind the player (finished or
// skipped); kept under "KEY_TUTORIAL_PREFS".
struct TutorialRecord {
    std::string version;
    bool done = false;

    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("done", self.done);
    }

    // The stored record; not done when nothing is stored or the text cannot be read.
    static TutorialRecord Load();
    static void Save(TutorialRecord& record);
};
