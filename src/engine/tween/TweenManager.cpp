/*
 * Holds the list of playing animations and advances it once per frame. New animations join the end
 * of the list, and finished, killed or nested ones leave it in a sweep after the loop, so indexes
 * stay valid while callbacks run. A tween handed to a sequence is dropped here and lives on
 * through that sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/FlagScope.h"
#include "engine/core/Time.h"

namespace engine {

void TweenManager::SetCapacity(std::size_t tweens, std::size_t sequences) {
    m_tweenCapacity = std::max(m_tweenCapacity, tweens);
    m_sequenceCapacity = std::max(m_sequenceCapacity, sequences);
    // Capacities only grow, and they reserve space without limiting how many animations play.
    m_playing.reserve(m_tweenCapacity + m_sequenceCapacity);
}

void TweenManager::Add(const std::shared_ptr<Animation>& animation) { m_playing.push_back(animation); }

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

void TweenManager::Update(const Time& time) {
    // Animations created by callbacks during this update start in the next frame.
    const FlagScope updating(m_updating);
    const std::size_t count = m_playing.size();
    // The count taken beforehand leaves out animations added during the loop; the second test
    // guards against a list that has shrunk.
    for (std::size_t i = 0; i < count && i < m_playing.size(); ++i) {
        // Hold a reference: a callback may clear or grow the list.
        const std::shared_ptr<Animation> animation = m_playing[i];
        if (animation->m_nested || !animation->IsActive()) {
            continue;
        }
        if (animation->TargetGone()) {
            // The flag is set directly, so no completion callback runs for an object that is gone.
            animation->m_killed = true;
            continue;
        }
        animation->Advance(time.Delta(animation->clock()));
    }
    std::erase_if(m_playing, [](const std::shared_ptr<Animation>& a) { return a->m_nested || !a->IsActive(); });
}

void TweenManager::KillAll() {
    for (const auto& animation : m_playing) {
        animation->m_killed = true;
    }
    // During an update the list is still being walked, so the killed entries stay until the sweep
    // at its end.
    if (!m_updating) {
        m_playing.clear();
    }
}

std::size_t TweenManager::activeTweens() const {
    // A tween just placed in a sequence still counts until the next sweep removes it.
    return static_cast<std::size_t>(std::count_if(m_playing.begin(), m_playing.end(), [](const auto& a) {
        return a->IsActive() && dynamic_cast<const Tween*>(a.get()) != nullptr;
    }));
}

bool TweenManager::AnyActive() const {
    return std::any_of(m_playing.begin(), m_playing.end(), [](const auto& a) { return a->IsActive(); });
}

std::size_t TweenManager::activeSequences() const {
    return static_cast<std::size_t>(std::count_if(m_playing.begin(), m_playing.end(), [](const auto& a) {
        return a->IsActive() && dynamic_cast<const Sequence*>(a.get()) != nullptr;
    }));
}

}  // namespace engine
