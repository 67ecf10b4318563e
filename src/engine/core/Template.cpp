/*
 * Builds an object tree from a template under a parent, refusing a template without a build
 * function before anything is added.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

GameObject& Instantiate(const Template& tmpl, GameObject& parent) {
    if (!tmpl.build) {
        throw std::invalid_argument("template " + tmpl.name + " has nothing to build");
    }
    // Lives until the return, so it spans both AddChild and the build function.
    Engine::Build build;
    GameObject& root = parent.AddChild(tmpl.name);
    tmpl.build(root);
    return root;
}

}  // namespace engine
