#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One hint number with its strikethrough mark.
class HintProController : public engine::Component {
public:
    engine::GameObject* _hintNumberObject = nullptr;    // holds the number's text, set in the template
    engine::GameObject* _strikethroughObject = nullptr;  // holds the strikethrough image

    // x and y are slot numbers inside the line.
    void Init(int value, bool solved, int x, int y, float hintsize);
    void SetValue(int value);
    // Grey and struck through when solved; else white in the focused line and black elsewhere.
    void SetSolved(bool solved, bool isChange, bool isFocus);
    int value() const { return _value; }
    bool solved() const { return _solved; }
    engine::Color labelColor() const { return _text->color(); }
    bool struckThrough() const { return _strikethrough->gameObject().activeSelf(); }

protected:
    void Awake() override;

private:
    engine::Text* _text = nullptr;
    engine::Image* _strikethrough = nullptr;
    int _value = 0;
    bool _solved = false;
};
