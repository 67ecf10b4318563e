#pragma once

#include "puzzle/CursorController.h"
#include "puzzle/KeyScript.h"

namespace engine {
class Image;
}  // namespace engine

// The cross key: four sectors of 60 degrees round a dead zone.
class CrossKeyScript : public KeyScript {
public:
    engine::Image* _uImage = nullptr;
    engine::Image* _dImage = nullptr;
    engine::Image* _lImage = nullptr;
    engine::Image* _rImage = nullptr;
    CursorController::CROSS_KEY_STATUS kstatus = CursorController::CROSS_KEY_STATUS::NONE;

    void key_action(float x, float y) override;
    // Holds the key in direction for the keyboard (not while a finger holds it).
    void Press(CursorController::CROSS_KEY_STATUS direction);
    // The direction of an offset from the centre, in world units.
    static CursorController::CROSS_KEY_STATUS Direction(float x, float y);

protected:
    void SetImageColor() override;
    void Release() override { kstatus = CursorController::CROSS_KEY_STATUS::NONE; }
};
