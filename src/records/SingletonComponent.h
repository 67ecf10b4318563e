#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Base of the scene-wide components of which one instance lives: a second one removes itself when
// it is created, and the instance of an unloaded scene gives way to the next scene's.
template <class T>
class SingletonComponent : public engine::Component {
public:
    // The live instance, looked up among the loaded scenes when none is registered; may be null.
    static T* Instance() {
        if (!s_instance) {
            s_instance = engine::Engine::Current().FindComponent<T>();
        }
        return s_instance.get();
    }

    // Registers this component as the instance, or destroys it (only the component) as a duplicate.
    bool CheckInstance() {
        if (!s_instance) {
            s_instance = static_cast<T*>(this);
            return true;
        }
        if (Instance() == static_cast<T*>(this)) {
            return true;
        }
        engine::Destroy(*this);
        return false;
    }

protected:
    // Subclasses that override Awake call this first.
    void Awake() override { CheckInstance(); }

private:
    static inline engine::Ref<T> s_instance;
};
