/*
 * Shows one hint number: Init places and sizes it in its slot, then sets the value and the solved
 * look. Awake fetches the text and the strikethrough image that the setters use, so it must have
 * run before Init.
 */
#include "puzzle/HintProController.h"

#include <string>

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HintProController::Awake() {
    _text = &engine::RequiredComponent<engine::Text>(_hintNumberObject, "HintProController._hintNumberObject");
    _strikethrough = &engine::RequiredComponent<engine::Image>(_strikethroughObject, "HintProController._strikethroughObject");
}

void HintProController::Init(int value, bool solved, int x, int y, float hintsize) {
    gameObject().SetAsLastSibling();
    float offsetX = static_cast<float>(x) * hintsize;
    // Slot 0 is moved in by half of DIFF_HINT_TILE_SIZE, while other slots sit at exact multiples:
    // with hintsize 20, slot 3 is at 60.
    if (offsetX == 0) {
        offsetX = CO::DIFF_HINT_TILE_SIZE * 0.5f;
    }
    float offsetY = -static_cast<float>(y) * hintsize;
    if (offsetY == 0) {
        offsetY = CO::DIFF_HINT_TILE_SIZE * -0.5f;
    }
    rect().PlaceTopLeft({offsetX, offsetY}, {hintsize, hintsize});
    rect().SetLocalScale({1, 1});
    _text->SetFontSize(hintsize * 0.78f);
    SetValue(value);
    // Starts in the unfocused colours; a later SetSolved call brings in the focus.
    SetSolved(solved, false, false);
}

void HintProController::SetValue(int value) {
    _value = value;
    _text->SetText(std::to_string(value));
}

void HintProController::SetSolved(bool solved, bool, bool isFocus) {
    _solved = solved;
    _text->SetColor(solved ? (isFocus ? CO::COLOR_SOLVED_FOCUS : CO::COLOR_SOLVED)
                           : isFocus ? CO::COLOR_UNSOLVED_FOCUS
                                     : CO::COLOR_UNSOLVED_UNFOCUS);
    _strikethrough->gameObject().SetActive(solved);
}
