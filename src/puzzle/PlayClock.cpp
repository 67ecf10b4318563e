/*
 * Keeps a game's pause state, its time on screen and its stored time in step with the app. Update
 * pauses or resumes the game each frame, refreshes the text and watches the count of stored
 * changes; going to the background or being destroyed stores the time at once.
 */
#include "puzzle/PlayClock.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/rx/Watchers.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "model/Picmi.h"
#include "records/StageRecords.h"

void PlayClock::Awake() { m_text = &engine::RequiredComponent<engine::Text>(&gameObject(), "PlayClock's object"); }

void PlayClock::SetGame(std::shared_ptr<Picmi> game) {
    m_game = std::move(game);
    // -1 stands for nothing shown yet, so the new game's time is written even when it equals the
    // last one's.
    m_shown = -1;
    Show();
}

void PlayClock::Update() {
    if (!m_game) {
        return;
    }
    m_game->setPaused(m_background || m_held || engine::FocusGroup::ModalOpen());
    Show();
    // Once the moves have stopped for a while, the grid is stored whole again (a move stores only
    // its change).
    const int changes = m_game->storedChanges();
    // Each new count starts its own wait, and a wait stores only if the count is still the one it
    // captured: after 1, 2 and 3 in quick succession only the third stores. A count of 0 starts
    // none.
    if (changes != m_seenChanges) {
        m_seenChanges = changes;
        if (changes > 0) {
            engine::Engine& engine = engine::Engine::Current();
            engine::Time& time = engine.time();
            engine.timers().After(this, kQuietSeconds, [&time] { return time.realtimeSinceStartup(); },
                                  [this, changes] {
                                      if (m_game && m_game->storedChanges() == changes) {
                                          StoreTime();
                                      }
                                  });
        }
    }
}

void PlayClock::Show() {
    if (!m_game || m_text == nullptr) {
        return;
    }
    const int seconds = m_game->elapsedSecs();
    if (seconds != m_shown) {
        m_shown = seconds;
        m_text->SetText(ClockText(seconds));
    }
}

void PlayClock::OnApplicationPause(bool paused) {
    m_background = paused;
    if (m_game) {
        m_game->setPaused(paused || m_held || engine::FocusGroup::ModalOpen());
        if (paused) {
            StoreTime();
        }
    }
}

void PlayClock::OnDestroy() { StoreTime(); }

void PlayClock::StoreTime() {
    if (m_game && !m_game->isGameClear()) {
        m_game->storeTime();
    }
}
