/*
 * Moves animations to absolute times and settles how they end. Advance adds up frame time and
 * calls Goto, which applies the state at that time and reports whether the end is reached;
 * Complete then runs the callback. A sequence does the same for its items, passing each one the
 * time since that item's start, so nested sequences work alike.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

void Animation::Kill(bool complete) {
    if (!IsActive()) {
        return;
    }
    if (complete) {
        Goto(duration());
        Complete();
    }
    m_killed = true;
}

void Animation::Complete() {
    if (m_completed) {
        return;
    }
    // Set before the callback runs, so a Kill or Complete made from inside it returns at once and
    // the callback cannot run twice.
    m_completed = true;
    if (m_onComplete) {
        // The callback may kill or replace this animation; keep it alive while it runs.
        auto callback = m_onComplete;
        callback();
    }
}

void Animation::Advance(float dt) {
    if (!IsActive() || m_paused) {
        return;
    }
    m_elapsed += dt;
    if (Goto(m_elapsed)) {
        Complete();
    }
}

Tween::Tween(Object* target, float duration, std::function<void()> capture, std::function<void(float)> apply)
    : m_target(target),
      m_hasTarget(target != nullptr),
      m_duration(std::max(0.0f, duration)),
      m_capture(std::move(capture)),
      m_apply(std::move(apply)) {}

bool Tween::Goto(double seconds) {
    if (TargetGone()) {
        return false;
    }
    if (seconds + kTimeEpsilon < m_delay) {
        return false;
    }
    // The start value is read only once the delay has passed, so changes made to it during the
    // delay are respected.
    if (!m_captured) {
        m_captured = true;
        m_capture();
    }
    const double local = seconds - m_delay;
    const bool reached = local + kTimeEpsilon >= m_duration;
    // A zero duration never reaches the division, and the last step uses exactly 1, so the value
    // lands on its end despite rounding.
    const float t = m_duration <= 0 || reached ? 1.0f : static_cast<float>(std::max(0.0, local / m_duration));
    m_apply(Evaluate(m_ease, t));
    return reached;
}

void Sequence::Place(double start, const std::shared_ptr<Animation>& tween) {
    // Tells the manager to leave this animation alone; otherwise both it and the sequence would
    // advance it.
    tween->m_nested = true;
    m_items.push_back({start, tween, nullptr});
    m_lastStart = start;
    m_duration = std::max(m_duration, start + static_cast<double>(tween->duration()));
}

Sequence& Sequence::Append(const std::shared_ptr<Animation>& tween) {
    Place(m_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Animation>& tween) {
    Place(m_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const std::shared_ptr<Animation>& tween) {
    // Restored afterwards, so a following Join still lines up with the item before the insertion.
    const double last = m_lastStart;
    Place(static_cast<double>(seconds), tween);
    m_lastStart = last;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // After a 1 s tween and a 0.5 s wait, Join starts at 1 and Append at 1.5.
    m_lastStart = m_duration;
    m_duration += std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    m_items.push_back({m_duration, nullptr, std::move(callback)});
    m_lastStart = m_duration;
    return *this;
}

bool Sequence::TargetGone() const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const Item& item) { return item.animation && item.animation->TargetGone(); });
}

bool Sequence::Goto(double seconds) {
    // Activity is checked again for each item because a callback may kill this sequence, which
    // must stop the rest.
    for (std::size_t i = 0; i < m_items.size() && IsActive(); ++i) {
        Item& item = m_items[i];
        if (item.done || seconds + kTimeEpsilon < item.start) {
            continue;
        }
        if (!item.animation) {
            item.done = true;
            // Copied because the callback may append to this sequence, which can move the items in
            // memory.
            auto callback = item.callback;
            callback();
            continue;
        }
        Animation& animation = *item.animation;
        if (!animation.IsActive()) {
            item.done = true;
            continue;
        }
        animation.m_elapsed = seconds - item.start;
        if (animation.Goto(animation.m_elapsed)) {
            item.done = true;
            animation.Complete();
        }
    }
    return seconds + kTimeEpsilon >= m_duration;
}

}  // namespace engine
