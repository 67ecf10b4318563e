#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A loaded scene: its root objects, in drawing order.
class Scene {
public:
    explicit Scene(std::string name);
    // Destroys every object, children first.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    // Creates a root object, last in order.
    GameObject& CreateObject(std::string name);
    std::span<const std::unique_ptr<GameObject>> roots() const { return m_roots; }
    // The first object of that name, depth first through the roots in order, or null.
    GameObject* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class Engine;

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace engine
