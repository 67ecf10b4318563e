/*
 * Stores animation recipes and builds a new sequence from each matching one on every play. The
 * tween manager keeps the running sequences alive and advances them; only a weak reference to the
 * latest sequence of each recipe stays here, for asking whether it plays and for killing it.
 */
#include "engine/tween/AuthoredTweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void AuthoredTweens::Add(std::string id, Builder build, std::function<void()> onComplete) {
    m_animations.push_back({std::move(id), std::move(build), std::move(onComplete), {}});
}

int AuthoredTweens::Play(const std::string& id) {
    int played = 0;
    for (Authored& authored : m_animations) {
        if (authored.id != id) {
            continue;
        }
        std::shared_ptr<Sequence> sequence = Engine::Current().tweens().CreateSequence();
        authored.build(*sequence);
        if (authored.onComplete) {
            sequence->OnComplete(authored.onComplete);
        }
        authored.playing = sequence;
        ++played;
    }
    return played;
}

bool AuthoredTweens::IsPlaying(const std::string& id) const {
    for (const Authored& authored : m_animations) {
        if (authored.id == id) {
            // The lock fails once the manager has dropped the sequence, but a finished one can
            // linger until the manager's sweep, so its state is checked too.
            if (const auto sequence = authored.playing.lock(); sequence && sequence->IsActive()) {
                return true;
            }
        }
    }
    return false;
}

void AuthoredTweens::OnDestroy() {
    // What the object authored ends with it, without running its completions.
    for (Authored& authored : m_animations) {
        if (const auto sequence = authored.playing.lock()) {
            sequence->Kill();
        }
    }
}

}  // namespace engine
