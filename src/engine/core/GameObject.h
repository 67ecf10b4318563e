#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;
class GameObject;
void Destroy(GameObject& object);

// A node of a scene: a name, a layout rectangle, children drawn in sibling order, and components.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    // Naming and place.
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene* scene() const { return m_scene; }
    GameObject* parent() const { return m_parent; }
    RectTransform& rect() { return m_rect; }
    const RectTransform& rect() const { return m_rect; }

    // Hierarchy.
    // Creates a new child, last in sibling order.
    GameObject& AddChild(std::string name);
    // Moves this object under newParent (null: a root of its scene), last in sibling order.
    void SetParent(GameObject* newParent);
    std::span<const std::unique_ptr<GameObject>> children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    GameObject* child(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // The descendant at a path of child names separated by '/', or null.
    GameObject* FindChild(std::string_view path) const;
    // The first object named name in this subtree (depth first, this object included), or null.
    GameObject* FindInSubtree(std::string_view name);

    // Activity.
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->m_destroyPending) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : m_children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->m_destroyPending) {
                out.push_back(found);
            }
        }
        for (const auto& child : m_children) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    bool destroyPending() const { return m_destroyPending; }

    // Drawing bookkeeping. The last change to what this object itself draws, and to anything in its
    // subtree (RenderVersion values).
    std::uint64_t changedAt() const { return m_changedAt; }
    std::uint64_t subtreeChangedAt() const { return m_subtreeChangedAt; }
    // What the renderer drew of this subtree in the frame it last drew it, kept here for the next.
    struct DrawnSubtree {
        long frame = -1;            // the renderer's frame (-1: none)
        std::uint64_t version = 0;  // the RenderVersion it was drawn at
        std::size_t begin = 0;      // its draws in that frame's list of draws: [begin, end)
        std::size_t end = 0;
        Affine2 parentToScreen;     // what it was drawn with
        float alpha = 1;
        std::array<int, 4> clip{};  // the innermost clip around it: x, y, width, height
    };
    DrawnSubtree& drawn() { return m_drawn; }

private:
    friend class RenderVersion;
    friend class Engine;
    friend class Scene;
    friend void Destroy(GameObject&);

    void Attach(std::unique_ptr<Component> component);
    // Re-derives activeInHierarchy for this subtree and brings components in line.
    void RefreshActivity();
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child, int index);
    // OnDisable and OnDestroy for the subtree, children first, then marks it dead.
    void TearDown();

    std::string m_name;
    Scene* m_scene;
    GameObject* m_parent = nullptr;
    RectTransform m_rect;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyPending = false;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::uint64_t m_changedAt = 0;
    std::uint64_t m_subtreeChangedAt = 0;
    DrawnSubtree m_drawn;
};

// Destroys the object (with its children) or the component at the end of the current frame.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
