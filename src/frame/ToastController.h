#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// A short message on a panel that rises into view, holds, and rises away: 4 s in all.
class ToastController : public engine::Component {
public:
    void Toast(const std::string& str);

    // Where the panel starts, where it holds and where it leaves, in its parent's units.
    static constexpr float kStartY = -450;
    static constexpr float kShownY = -150;
    static constexpr float kLeftY = 0;

    engine::GameObject* _ToastTextObject = nullptr;  // set in the scene
    engine::RectTransform* _ToastRect = nullptr;
    engine::CanvasGroup* _ToastGroup = nullptr;
    engine::Text* _ToastText = nullptr;

protected:
    void Awake() override;
};
