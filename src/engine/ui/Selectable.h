#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Callbacks run in the order they were added.
template <class... Args>
class Listeners {
public:
    // Adds a listener; the returned number removes it.
    std::uint64_t AddListener(std::function<void(Args...)> listener) {
        m_listeners.emplace_back(m_next, std::move(listener));
        return m_next++;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(m_listeners, [&](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    void Invoke(Args... args) const {
        const auto listeners = m_listeners;  // a listener may add or remove listeners
        for (const auto& listener : listeners) {
            listener.second(args...);
        }
    }
    std::size_t count() const { return m_listeners.size(); }

private:
    std::vector<std::pair<std::uint64_t, std::function<void(Args...)>>> m_listeners;
    std::uint64_t m_next = 1;
};

// A control that reacts to pointers and shows its state by tinting its target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct Colors {
        Color normal = Color::White();
        Color highlighted = Color::Bytes(245, 245, 245);
        Color pressed = Color::Bytes(200, 200, 200);
        Color selected = Color::Bytes(245, 245, 245);
        Color disabled = Color::Bytes(200, 200, 200, 128);
    };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and not switched off by a canvas group above.
    bool IsInteractable() const;
    void SetTargetGraphic(Graphic* graphic);
    void SetColors(const Colors& colors);
    State state() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyState();

private:
    Ref<Graphic> m_target;
    Colors m_colors;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    State m_shown = State::Normal;
};

// A control that runs its listeners when clicked.
class Button : public Selectable, public IPointerClickHandler {
public:
    Listeners<>& onClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& data) override;
    // Clicks it as a pointer would, when it is interactable.
    void Press();

private:
    Listeners<> m_onClick;
};

// An on/off switch; its graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    // Sets the value; listeners run when it changes, unless silently.
    void SetIsOn(bool on, bool silently = false);
    void SetGraphic(Component* checkmark);
    Listeners<bool>& onValueChanged() { return m_onValueChanged; }
    void OnPointerClick(PointerEventData& data) override;

private:
    void Show();
    bool m_isOn = false;
    Ref<Component> m_graphic;
    Listeners<bool> m_onValueChanged;
};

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

// Calls functions for the pointer events that reach its object.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerCancelHandler,
                     public IDragHandler {
public:
    std::function<void(PointerEventData&)> onDown, onUp, onCancel, onDrag;

    void OnPointerDown(PointerEventData& data) override {
        if (onDown) onDown(data);
    }
    void OnPointerUp(PointerEventData& data) override {
        if (onUp) onUp(data);
    }
    void OnPointerCancel(PointerEventData& data) override {
        if (onCancel) onCancel(data);
    }
    void OnDrag(PointerEventData& data) override {
        if (onDrag) onDrag(data);
    }
    float DragThreshold() const override { return 0; }
};

}  // namespace engine
