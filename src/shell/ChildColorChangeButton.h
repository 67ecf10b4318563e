#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
}

// A button whose own images and its children's take one colour by state: light yellow while it can
// be touched, brown while it is disabled; the selected state leaves them as they are.
class ChildColorChangeButton : public engine::Button {
public:
    std::vector<engine::Ref<engine::Image>> childImage;

protected:
    void Awake() override;
    void DoStateTransition(State state, bool instant) override;
};
