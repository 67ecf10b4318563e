#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

// Base of everything in a scene that can be destroyed: game objects and components. References to
// an object (Ref) read empty once it has been destroyed.
class Object {
public:
    Object() : m_alive(std::make_shared<bool>(true)) {}
    virtual ~Object() { *m_alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True until the object is destroyed at the end of the frame in which Destroy was called.
    bool IsAlive() const { return *m_alive; }
    // Shared with every Ref to this object; false once the object is gone.
    const std::shared_ptr<bool>& AliveToken() const { return m_alive; }

protected:
    void MarkDead() { *m_alive = false; }

private:
    std::shared_ptr<bool> m_alive;
};

// A reference to an object that reads empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (object != nullptr) {
            m_alive = object->AliveToken();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The object, or null once it is destroyed or when the reference was never set.
    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // The object; throws std::logic_error when it is gone, rather than touching freed memory.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (object == nullptr) {
            throw std::logic_error("reference to an object that does not exist");
        }
        return *object;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

}  // namespace engine
