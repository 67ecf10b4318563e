#pragma once

#include <memory>

#include "engine/core/Component.h"

class Picmi;
namespace engine {
class Text;
}

// Shows the game's time on its object's text, in whole seconds with the penalties; the timer stands
// while a dialog is open, the app is in the background or it is held, and the time is stored with the grid when
// the app goes to the background or the puzzle is left. The grid is stored whole again a second
// after the last move (each move stores only its change).
class PlayClock : public engine::Component {
public:
    void SetGame(std::shared_ptr<Picmi> game);
    // Holds the timer while something more important talks (the teaching).
    void SetHeld(bool held) { m_held = held; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Show();
    void StoreTime();

    std::shared_ptr<Picmi> m_game;
    engine::Text* m_text = nullptr;
    static constexpr double kQuietSeconds = 1.0;
    int m_shown = -1;
    int m_seenChanges = 0;
    bool m_background = false;
    bool m_held = false;
};
