#pragma once

namespace engine {
class GameObject;
}

// Where the modal dialogs open (a canvas above everything of the active scene), and how many of them
// are open, so that a screen's keys rest while one is.
class DialogCanvas {
public:
    static engine::GameObject& Get();
    static void Opened();
    static void Closed();
    static int OpenCount();
};
