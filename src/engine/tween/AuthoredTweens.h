#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// Animations authored on an object, each under an id: the scene adds them in code, and playing an id
// builds and starts every animation under it afresh.
class AuthoredTweens : public Component {
public:
    // Fills a new sequence with the animation's steps.
    using Builder = std::function<void(Sequence&)>;

    // Adds an animation under id; onComplete runs each time it finishes.
    void Add(std::string id, Builder build, std::function<void()> onComplete = {});
    // Plays every animation under id from its start; returns how many there are.
    int Play(const std::string& id);
    // Whether an animation under id is still playing.
    bool IsPlaying(const std::string& id) const;

protected:
    void OnDestroy() override;

private:
    struct Authored {
        std::string id;
        Builder build;
        std::function<void()> onComplete;
        std::weak_ptr<Sequence> playing;
    };
    std::vector<Authored> m_animations;
};

}  // namespace engine
