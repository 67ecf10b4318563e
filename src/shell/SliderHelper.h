#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Watchers.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Slider;
}

// Reports a slider's value when the pointer that pressed it is lifted, not while it drags.
class SliderHelper : public engine::Component, public engine::IPointerUpHandler {
public:
    engine::Slider* slider = nullptr;
    engine::Subject<float> changeValueSubject;

    // Emits the slider's value each time the pointer is lifted (or Release is called).
    engine::Subject<float>& OnChangeValue() { return changeValueSubject; }
    // Emits the value now, as a lifted pointer does: for keys, when the key that moved it is let go.
    void Release();

    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Awake() override;
};
