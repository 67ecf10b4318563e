/*
 * Owns a scene's root objects from creation to teardown and searches their trees by name.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() {
    // TearDown runs on each root while all the roots are still allocated; only then does clear
    // free them.
    for (auto& root : m_roots) {
        root->TearDown();
    }
    m_roots.clear();
}

GameObject& Scene::CreateObject(std::string name) {
    m_roots.push_back(std::make_unique<GameObject>(std::move(name), this));
    GameObject& object = *m_roots.back();
    return object;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& root : m_roots) {
        if (GameObject* found = root->FindInSubtree(name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
