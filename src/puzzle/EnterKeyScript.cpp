/*
 * Works out which half of the action key is held, from the height of an offset or from the
 * keyboard, then tints the two halves and publishes the result.
 */
#include "puzzle/EnterKeyScript.h"

#include <cmath>

#include "const/CO.h"
#include "engine/fsm/ParameterContainer.h"
#include "puzzle/CursorParameters.h"
#include "engine/ui/Image.h"

using Half = CursorController::ENTER_KEY_STATUS;

Half EnterKeyScript::Half(float dy) {
    CursorController::ENTER_KEY_STATUS half = dy > 0 ? Half::SPACE : dy < 0 ? Half::SHIFT : Half::NONE;
    // The band overrides the sign test: 0.2 gives NONE, while 0.3 itself already gives SPACE.
    if (std::abs(dy) < 0.3f) {
        half = Half::NONE;
    }
    return half;
}

void EnterKeyScript::key_action(float, float y) {
    kstatus = Half(y);
    SetImageColor();
}

void EnterKeyScript::Press(CursorController::ENTER_KEY_STATUS half) {
    if (HoldByKeys()) {
        kstatus = half;
        SetImageColor();
    }
}

void EnterKeyScript::SetImageColor() {
    if (_spImage != nullptr) {
        _spImage->SetColor(kstatus == Half::SPACE ? CO::UI_KEY_PRESSED_COLOR : CO::UI_KEY_DEFAULT_COLOR);
    }
    if (_shImage != nullptr) {
        _shImage->SetColor(kstatus == Half::SHIFT ? CO::UI_KEY_PRESSED_COLOR : CO::UI_KEY_DEFAULT_COLOR);
    }
    // NONE is published as well, so an offset inside the band clears the half held before.
    if (_parameterContainer != nullptr) {
        _parameterContainer->Set(CursorParam::EnterKeyState, kstatus);
    }
}
