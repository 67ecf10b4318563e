#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class Component;
void Destroy(Component& component);

// A piece of behaviour attached to a game object.
//
// Lifecycle, in the order the calls come:
// - Awake: once, when the component first belongs to an active object. Components added while a
//   scene or a template is being built are woken together when the build ends, in the order they
//   were added, so Awake may look up other objects of the same build.
// - OnEnable: after Awake, and whenever the component becomes enabled and its object active.
// - Start: once, at the start of the first frame in which the component is enabled and active,
//   before any Update of that frame.
// - Update, then LateUpdate: every frame while enabled and active (LateUpdate after tweens).
// - OnDisable: whenever it stops being enabled and active, and before OnDestroy.
// - OnDestroy: once, when it is destroyed: at the end of the frame in which Destroy was called, or
//   when its scene is unloaded; children before their parents.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *m_gameObject; }
    // The object this component is attached to; null before it is attached.
    GameObject* attachedTo() const { return m_gameObject; }
    RectTransform& rect() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // True when enabled, woken and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    // The app went to the background (true: minimised, another application took the focus, or it
    // is quitting) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(Component&);

    // Brings OnEnable/OnDisable in line with whether the component should now be live.
    void RefreshLive();
    // OnDisable if live, OnDestroy if woken, then marks the component dead.
    void TearDown();

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;  // OnEnable called and not yet matched by OnDisable
    bool m_destroyPending = false;
};

}  // namespace engine
