#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

// Times within this many seconds count as reached, so that frame steps that add up to a time
// reach it in that frame despite rounding.
inline constexpr double kTimeEpsilon = 1e-6;

// What tweens and sequences share: playing, completing, killing and the completion callback.
class Animation {
public:
    virtual ~Animation() = default;

    // The total length in seconds.
    virtual float duration() const = 0;
    // True until it completes or is killed.
    bool IsActive() const { return !m_killed && !m_completed; }
    bool IsComplete() const { return m_completed; }
    // Stops it; with complete it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false);
    // Called once when it completes (not when killed without completing).
    Animation& OnComplete(std::function<void()> callback) {
        m_onComplete = std::move(callback);
        return *this;
    }
    // Runs on the unscaled game clock instead of the scaled one.
    Animation& SetUnscaled(bool unscaled = true) {
        m_clock = unscaled ? TimeKind::Unscaled : TimeKind::Scaled;
        return *this;
    }
    TimeKind clock() const { return m_clock; }
    // Starts playing it if it was created paused; a new animation plays at once.
    void Play() { m_paused = false; }
    void Pause() { m_paused = true; }
    bool paused() const { return m_paused; }

    // Moves it to seconds from its start, applying what lies on the way. Used by the manager and
    // by sequences; returns true once it has reached its end.
    virtual bool Goto(double seconds) = 0;
    // True when the object it animates has been destroyed: it then stops quietly.
    virtual bool TargetGone() const { return false; }
    // Advances by dt seconds; completes it at its end.
    void Advance(float dt);

protected:
    void Complete();

    double m_elapsed = 0;  // in double, so that frame steps add up to exact times
    bool m_killed = false;
    bool m_completed = false;
    bool m_paused = false;
    bool m_nested = false;  // played by a sequence, not by the manager
    TimeKind m_clock = TimeKind::Scaled;
    std::function<void()> m_onComplete;

    friend class Sequence;
    friend class TweenManager;
};

// A change of one value over time along an easing curve.
class Tween : public Animation {
public:
    // capture reads the start value when the tween first runs; apply sets the value for eased
    // progress p (0 to 1, beyond for overshooting curves).
    Tween(Object* target, float duration, std::function<void()> capture, std::function<void(float)> apply);

    float duration() const override { return m_delay + m_duration; }
    Tween& SetEase(Ease ease) {
        m_ease = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        m_delay = seconds;
        return *this;
    }
    bool Goto(double seconds) override;
    bool TargetGone() const override { return m_hasTarget && !m_target; }

private:
    Ref<Object> m_target;
    bool m_hasTarget;
    float m_duration;
    float m_delay = 0;
    Ease m_ease = Ease::OutQuad;
    bool m_captured = false;
    std::function<void()> m_capture;
    std::function<void(float)> m_apply;
};

// The tween with its easing curve set, for building sequences in one expression.
inline std::shared_ptr<Tween> Eased(std::shared_ptr<Tween> tween, Ease ease) {
    tween->SetEase(ease);
    return tween;
}

// Tweens, waits and callbacks placed one after another, or together.
class Sequence : public Animation {
public:
    float duration() const override { return static_cast<float>(m_duration); }

    // Places tween after everything so far.
    Sequence& Append(const std::shared_ptr<Animation>& tween);
    // Places tween to start together with the item appended last.
    Sequence& Join(const std::shared_ptr<Animation>& tween);
    // Places tween at seconds from the sequence's start.
    Sequence& Insert(float seconds, const std::shared_ptr<Animation>& tween);
    // A wait of seconds after everything so far.
    Sequence& AppendInterval(float seconds);
    // A callback run when the sequence reaches the end of everything so far.
    Sequence& AppendCallback(std::function<void()> callback);

    bool Goto(double seconds) override;
    bool TargetGone() const override;

private:
    struct Item {
        double start;
        std::shared_ptr<Animation> animation;  // null for a callback
        std::function<void()> callback;
        bool done = false;
    };
    void Place(double start, const std::shared_ptr<Animation>& tween);

    std::vector<Item> m_items;
    double m_duration = 0;
    double m_lastStart = 0;
};

}  // namespace engine
