/*
 * Builds a line's flash as one tween sequence: wait, fade in to SOLVED_ALPHA, hold, fade out to 0,
 * then call done. StopFlash ends it early.
 */
#include "puzzle/Flash.h"

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Fades.h"

std::shared_ptr<engine::Sequence> StartFlash(engine::Image& overlay, float timing, std::function<void()> done) {
    auto alpha = [&overlay](float to, float seconds) {
        auto tween = engine::FadeTo(overlay, to, seconds);
        tween->SetEase(engine::Ease::OutQuad);
        return tween;
    };
    auto sequence = engine::Engine::Current().tweens().CreateSequence();
    sequence->AppendInterval(timing)
        .Append(alpha(CO::SOLVED_ALPHA, CO::SOLVED_MAX_DELAY))
        .AppendInterval(CO::SOLVED_MAX_KEEP)
        .Append(alpha(0, CO::SOLVED_MIN_DELAY));
    sequence->OnComplete(std::move(done));
    return sequence;
}

void StopFlash(engine::Image& overlay, std::shared_ptr<engine::Sequence>& sequence) {
    // The overlay is cleared even when no sequence exists; resetting the caller's pointer marks
    // the flash as over.
    overlay.SetAlpha(0);
    if (sequence) {
        sequence->Kill();
        sequence.reset();
    }
}
