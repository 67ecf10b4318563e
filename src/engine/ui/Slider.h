#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by dragging along the control from left to right.
// Its fill rectangle stretches to the value and its handle sits at it.
class Slider : public Selectable, public IDragHandler {
public:
    float value() const { return m_value; }
    // Sets the value (clamped, rounded when whole numbers); listeners run when it changes, unless silently.
    void SetValue(float value, bool silently = false);
    void SetRange(float min, float max);
    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void SetWholeNumbers(bool whole) { m_whole = whole; }
    float normalizedValue() const;
    void SetFillRect(GameObject* fill) { m_fill = fill; }
    void SetHandleRect(GameObject* handle) { m_handle = handle; }
    Listeners<float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    float DragThreshold() const override { return 0; }

private:
    void SetFromScreen(Vec2 screen);
    void Show();
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_whole = false;
    Ref<GameObject> m_fill;
    Ref<GameObject> m_handle;
    Listeners<float> m_onValueChanged;
};

}  // namespace engine
