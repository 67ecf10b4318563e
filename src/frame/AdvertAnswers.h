#pragma once

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/rx/Watchers.h"

// How the advert assets take the service's answers: each runs on the main thread in its next frame,
// and only while the asset that asked is alive (its token). A handler keeps a copy, so it never
// reaches into an asset that has gone.
class AdvertAnswers {
public:
    explicit AdvertAnswers(std::shared_ptr<int> alive)
        : m_mailbox(engine::Engine::Current().mailbox()), m_alive(std::move(alive)) {}

    // Posts call to the main thread, from any thread.
    void OnMainThread(std::function<void()> call) const {
        m_mailbox->Post([alive = m_alive, call = std::move(call)] {
            if (!alive.expired()) call();
        });
    }
    // Runs call once after seconds of real time (a retry).
    void After(double seconds, std::function<void()> call) const {
        engine::Engine& engine = engine::Engine::Current();
        engine.timers().After(
            nullptr, seconds, [&engine] { return engine.time().Now(engine::TimeKind::Unscaled); },
            [alive = m_alive, call = std::move(call)] {
                if (!alive.expired()) call();
            });
    }

private:
    std::shared_ptr<engine::Engine::Mailbox> m_mailbox;
    std::weak_ptr<int> m_alive;
};
