#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

// The rows of items a view builds from a template: hint numbers in a line, lines in a hint area.
namespace view_items {

// Destroys the objects listed in built and builds count new ones under parent from the template,
// each set up by init(item, index).
template <class Item>
void Rebuild(std::vector<engine::GameObject*>& built, const engine::Template& itemTemplate, engine::GameObject& parent,
             int count, auto&& init) {
    for (engine::GameObject* object : built) {
        engine::Destroy(*object);
    }
    built.clear();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::Instantiate(itemTemplate, parent);
        init(*object.GetComponent<Item>(), i);
        built.push_back(&object);
    }
}

// The item component of the i-th object built; throws std::out_of_range past the end.
template <class Item>
Item& ItemAt(const std::vector<engine::GameObject*>& built, std::size_t i) {
    return *built.at(i)->GetComponent<Item>();
}

}  // namespace view_items
