#pragma once

#include "puzzle/CursorController.h"
#include "puzzle/KeyScript.h"

namespace engine {
class Image;
}  // namespace engine

// The action key: the upper half fills, the lower half crosses, a band across the middle does nothing.
class EnterKeyScript : public KeyScript {
public:
    engine::Image* _spImage = nullptr;
    engine::Image* _shImage = nullptr;
    CursorController::ENTER_KEY_STATUS kstatus = CursorController::ENTER_KEY_STATUS::NONE;

    void key_action(float x, float y) override;
    // Holds the key's half for the keyboard (not while a finger holds it).
    void Press(CursorController::ENTER_KEY_STATUS half);
    static CursorController::ENTER_KEY_STATUS Half(float dy);

protected:
    void SetImageColor() override;
    void Release() override { kstatus = CursorController::ENTER_KEY_STATUS::NONE; }
};
