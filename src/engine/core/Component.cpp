/*
 * Derives one live flag from the woken, enabled, destroy-pending and hierarchy states, and calls
 * OnEnable or OnDisable only when that flag flips.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform& Component::rect() const { return m_gameObject->rect(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    RefreshLive();
}

bool Component::isActiveAndEnabled() const { return m_live; }

void Component::RefreshLive() {
    const bool live = m_awoken && m_enabled && !m_destroyPending && m_gameObject->activeInHierarchy();
    if (live == m_live) {
        return;
    }
    // Stored before the hook runs, so a SetEnabled call made inside the hook compares against the
    // new state.
    m_live = live;
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::TearDown() {
    m_destroyPending = true;
    if (m_live) {
        m_live = false;
        OnDisable();
    }
    if (m_awoken) {
        OnDestroy();
    }
    MarkDead();
}

}  // namespace engine
