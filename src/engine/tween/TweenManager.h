#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Time;

// Plays every tween and sequence, once per frame.
class TweenManager {
public:
    // Makes room for this many simultaneous tweens and sequences; more still play, with more memory.
    void SetCapacity(std::size_t tweens, std::size_t sequences);
    std::size_t tweenCapacity() const { return m_tweenCapacity; }
    std::size_t sequenceCapacity() const { return m_sequenceCapacity; }

    // A new tween of a value read by get and written by set, from its value when it starts to end.
    template <class T>
    std::shared_ptr<Tween> To(Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
                              float duration);
    // A new empty sequence, playing.
    std::shared_ptr<Sequence> CreateSequence();
    // Plays an animation made elsewhere (a tween with its own start and apply steps).
    void Play(const std::shared_ptr<Animation>& animation) { Add(animation); }

    // Advances everything by the frame's time; runs completion callbacks.
    void Update(const Time& time);
    // Stops everything without completing it.
    void KillAll();

    std::size_t activeTweens() const;
    std::size_t activeSequences() const;
    // Whether anything is playing (a tween or a sequence).
    bool AnyActive() const;

private:
    void Add(const std::shared_ptr<Animation>& animation);

    std::vector<std::shared_ptr<Animation>> m_playing;
    std::size_t m_tweenCapacity = 200;
    std::size_t m_sequenceCapacity = 50;
    bool m_updating = false;
};

namespace tween_detail {
inline float Mix(float a, float b, float p) { return a + (b - a) * p; }
inline Vec2 Mix(Vec2 a, Vec2 b, float p) { return {Mix(a.x, b.x, p), Mix(a.y, b.y, p)}; }
inline Color Mix(Color a, Color b, float p) {
    return {Mix(a.r, b.r, p), Mix(a.g, b.g, p), Mix(a.b, b.b, p), Mix(a.a, b.a, p)};
}
}  // namespace tween_detail

template <class T>
std::shared_ptr<Tween> TweenManager::To(Object* target, std::function<T()> get, std::function<void(const T&)> set,
                                        T end, float duration) {
    auto start = std::make_shared<T>();
    auto tween = std::make_shared<Tween>(
        target, duration, [get, start] { *start = get(); },
        [set, start, end](float p) { set(tween_detail::Mix(*start, end, p)); });
    Add(tween);
    return tween;
}

}  // namespace engine
