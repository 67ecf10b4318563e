#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

// A recipe for an object tree: what "cloning a prefab" means here.
struct Template {
    std::string name;
    // Fills in the new root object: its layout, components and children.
    std::function<void(GameObject& root)> build;
};

// Builds a new object from tmpl as the last child of parent and wakes its components together.
GameObject& Instantiate(const Template& tmpl, GameObject& parent);

}  // namespace engine
