#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

// How an on/off switch looks, kept to its toggle's state: the track in onColor with the knob at
// the right and "On", or in offColor with the knob at the left and "Off".
class SwitchLook : public engine::Component {
public:
    engine::Toggle* toggle = nullptr;
    engine::Image* track = nullptr;
    engine::GameObject* knob = nullptr;
    engine::Text* word = nullptr;
    engine::Color onColor = engine::Color::White();
    engine::Color offColor = engine::Color::White();
    float travel = 0;  // how far the knob sits from the track's middle

protected:
    void LateUpdate() override;

private:
    int m_shown = -1;  // the state drawn: -1 none yet, 0 off, 1 on
    std::string m_language;
};
