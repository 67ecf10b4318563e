/*
 * Plays the haptic patterns and uses one flag to keep clicks quiet after a solve.
 */
#include "puzzle/Vibration.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/rx/Watchers.h"

void Vibration::ClickVibration() {
    if (!_isVibration) {
        engine::Haptics::Play(engine::HapticPattern::MediumImpact);
    }
}

void Vibration::SolveVibration() {
    engine::Haptics::Play(engine::HapticPattern::Success);
    _isVibration = true;
    engine::Engine& engine = engine::Engine::Current();
    engine::Time& time = engine.time();
    // Timed on realtimeSinceStartup, so the second is one of real time.
    engine.timers().After(this, 1.0, [&time] { return time.realtimeSinceStartup(); }, [this] { _isVibration = false; });
}
