#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The title menu's captions, written when the component is created: so it is created once the
// language has been chosen.
class StartAreaController : public engine::Component {
public:
    engine::Text* _StartText = nullptr;
    engine::Text* _SettingText = nullptr;
    engine::Text* _AboutText = nullptr;

protected:
    void Awake() override;
};
