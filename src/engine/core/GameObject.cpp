/*
 * Keeps the tree of game objects: who owns whom, which objects are active, and what changed since
 * the last drawing. A parent, or the scene for a root, owns each object through a unique_ptr, so
 * moving one means Detach and then a new owner. Changes of place or of the active flag lead to
 * RefreshActivity, which passes activity down the tree and wakes components through the engine.
 * Destroy only queues; the engine later calls TearDown and drops the pointer that Detach returns.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/RenderVersion.h"
#include "engine/core/Scene.h"

namespace engine {

// Stamps the object and its chain of parents with a new version. If the version was 41, a changed
// grandchild gets m_changedAt 42, and it, its parent and its root get m_subtreeChangedAt 42;
// siblings keep their old stamps. A null object counts as a change with no particular place.
void RenderVersion::Touch(GameObject* object) {
    if (object == nullptr) {
        Touch();
        return;
    }
    ++s_version;
    object->m_changedAt = s_version;
    for (GameObject* o = object; o != nullptr; o = o->m_parent) {
        o->m_subtreeChangedAt = s_version;
    }
}

GameObject::GameObject(std::string name, Scene* scene) : m_name(std::move(name)), m_scene(scene), m_rect(*this) {
    RenderVersion::Touch(this);
}

GameObject::~GameObject() {
    // Children and components go first, while this object still exists for them.
    m_children.clear();
    m_components.clear();
    // Uses the form without an object, since stamps on this one would vanish with it.
    RenderVersion::Touch();
}

GameObject& GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), m_scene);
    GameObject& result = *child;
    AdoptChild(std::move(child), -1);
    return result;
}

// An index outside 0 to childCount appends. The child must already be out of its former owner's
// list and carry the right scene, which is not set here. The parent is set before RefreshActivity,
// which reads it and may run Awake.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->m_parent = this;
    GameObject* adopted = child.get();
    if (index < 0 || index > childCount()) {
        m_children.push_back(std::move(child));
    } else {
        m_children.insert(m_children.begin() + index, std::move(child));
    }
    RectTransform::Touch();
    adopted->RefreshActivity();
}

// Hands ownership to the caller; dropping the result deletes the subtree. The scene pointer and
// the activity are left as they were, for the caller to bring up to date.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>& siblings = m_parent != nullptr ? m_parent->m_children : m_scene->m_roots;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == this; });
    if (found == siblings.end()) {
        throw std::logic_error("object " + m_name + " is not where its parent says");
    }
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    m_parent = nullptr;
    RectTransform::Touch();
    return self;
}

void GameObject::SetParent(GameObject* newParent) {
    // Checked before detaching: a throw afterwards would delete the subtree held by self. Putting
    // a root under its own grandchild climbs from grandchild to child to root, meets this object
    // and throws.
    for (GameObject* p = newParent; p != nullptr; p = p->m_parent) {
        if (p == this) {
            throw std::logic_error("object " + m_name + " cannot become its own descendant");
        }
    }
    std::unique_ptr<GameObject> self = Detach();
    if (newParent != nullptr) {
        std::function<void(GameObject&)> rescene = [&](GameObject& o) {
            o.m_scene = newParent->m_scene;
            for (auto& c : o.m_children) {
                rescene(*c);
            }
        };
        // The scene is updated first, because adopting may wake components whose Awake looks at
        // it.
        rescene(*this);
        newParent->AdoptChild(std::move(self), -1);
    } else {
        // With no new parent the object becomes the last root of the scene it is already in.
        m_scene->m_roots.push_back(std::move(self));
        RefreshActivity();
    }
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("object " + m_name + " has no child " + std::to_string(index));
    }
    return m_children[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = m_parent != nullptr ? m_parent->m_children : m_scene->m_roots;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = m_parent != nullptr ? m_parent->m_children : m_scene->m_roots;
    const int current = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // The target is the position in the finished order, and anything out of range means last.
    // Moving b in a, b, c, d to 2 removes it, leaving a, c, d, and inserts it at 2, giving a, c,
    // b, d.
    const int target = index < 0 || index > last ? last : index;
    if (target == current) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    RenderVersion::Touch(m_parent);
}

// Follows direct children one name at a time: "Panel/Title" finds the child Panel, then Title
// below it. The first of several equal names is taken with no second try at the others, and an
// empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto found = std::find_if(at->m_children.begin(), at->m_children.end(),
                                        [&](const auto& c) { return c->m_name == name; });
        if (found == at->m_children.end()) {
            return nullptr;
        }
        at = found->get();
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

// Searches depth first, so a match deep under the first child comes before the second child
// itself.
GameObject* GameObject::FindInSubtree(std::string_view name) {
    if (m_name == name && !m_destroyPending) {
        return this;
    }
    for (auto& child : m_children) {
        if (GameObject* found = child->FindInSubtree(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    RenderVersion::Touch(this);
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // An object under an inactive parent stays inactive whatever its own flag says. The parent's
    // stored value must therefore be current, which is why children are refreshed last.
    const bool active = m_activeSelf && (m_parent == nullptr || m_parent->m_activeInHierarchy);
    const bool changed = active != m_activeInHierarchy;
    m_activeInHierarchy = active;
    if (active) {
        Engine& engine = Engine::Current();
        // Runs even when the activity did not change, to wake components that have not had Awake
        // yet. Access is by index because Awake or OnEnable may attach more components to this
        // object.
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            Component* component = m_components[i].get();
            if (!component->m_awoken) {
                engine.Wake(component);
            } else {
                component->RefreshLive();
            }
        }
    } else if (changed) {
        for (auto& component : m_components) {
            component->RefreshLive();
        }
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->RefreshActivity();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    // Set before waking, so Awake can use gameObject().
    added->m_gameObject = this;
    m_components.push_back(std::move(component));
    Engine& engine = Engine::Current();
    // Registering before waking keeps the engine's order: components that this one's Awake adds
    // come after it. On an inactive object it is registered but stays unwoken until
    // RefreshActivity.
    engine.Register(added);
    if (m_activeInHierarchy) {
        engine.Wake(added);
    }
    RenderVersion::Touch(this);
}

// Ends the lives of the subtree without freeing it. Components torn down earlier by their own
// Destroy are skipped, so OnDestroy does not run twice, and the object is marked dead only after
// its components' last callbacks.
void GameObject::TearDown() {
    for (auto& child : m_children) {
        child->TearDown();
    }
    for (auto& component : m_components) {
        if (component->IsAlive()) {
            component->TearDown();
        }
    }
    MarkDead();
}

void Destroy(GameObject& object) {
    if (object.m_destroyPending) {
        return;
    }
    // Marks the object so that a second Destroy in the same frame queues nothing. For a component,
    // QueueDestroy sets the mark.
    object.m_destroyPending = true;
    Engine::Current().QueueDestroy(&object);
}

void Destroy(Component& component) {
    if (component.m_destroyPending) {
        return;
    }
    Engine::Current().QueueDestroy(&component);
}

}  // namespace engine
