/*
 * Turns an offset from the key's centre, or a keyboard direction, into the held direction. Both
 * routes store kstatus first and then call SetImageColor, which tints the four images and
 * publishes the direction to the parameter container.
 */
#include "puzzle/CrossKeyScript.h"

#include <cmath>

#include "const/CO.h"
#include "engine/fsm/ParameterContainer.h"
#include "puzzle/CursorParameters.h"
#include "engine/ui/Image.h"

using Key = CursorController::CROSS_KEY_STATUS;

// Tests the offset against lines at 60 and 30 degrees. Each sector spans 60 degrees, and the
// 30-degree gaps between them give NONE: (1, 1) passes no test.
Key CrossKeyScript::Direction(float x, float y) {
    constexpr float kRoot3 = 1.7320508f;
    constexpr float kInvRoot3 = 0.57735026f;
    Key direction = Key::NONE;
    const float a = y - kRoot3 * x, b = y + kRoot3 * x;
    if (a > 0 && b > 0) {
        direction = Key::UP;
    } else {
        const float c = y - x * kInvRoot3, d = y + x * kInvRoot3;
        if (c < 0 && d > 0) {
            direction = Key::RIGHT;
        } else if (a < 0 && b < 0) {
            direction = Key::DOWN;
        } else if (c > 0 && d < 0) {
            direction = Key::LEFT;
        }
    }
    // The dead zone is a square, not a circle: (0.5, 0.1) gives NONE, (0.7, 0.1) gives RIGHT.
    if (std::abs(x) < 0.6f && std::abs(y) < 0.6f) {
        direction = Key::NONE;
    }
    return direction;
}

void CrossKeyScript::key_action(float x, float y) {
    kstatus = Direction(x, y);
    SetImageColor();
}

void CrossKeyScript::Press(Key direction) {
    if (HoldByKeys()) {
        kstatus = direction;
        SetImageColor();
    }
}

void CrossKeyScript::SetImageColor() {
    const std::pair<engine::Image*, Key> images[] = {
        {_uImage, Key::UP}, {_rImage, Key::RIGHT}, {_dImage, Key::DOWN}, {_lImage, Key::LEFT}};
    for (const auto& [image, key] : images) {
        if (image != nullptr) {
            image->SetColor(key == kstatus ? CO::UI_KEY_PRESSED_COLOR : CO::UI_KEY_DEFAULT_COLOR);
        }
    }
    if (_parameterContainer != nullptr) {
        _parameterContainer->Set(CursorParam::CrossKeyState, kstatus);
    }
}
