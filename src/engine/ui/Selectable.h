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
    // The control the mouse is over, or none.
    static Selectable* Hovered();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyState();
    // Shows a visual state: the standard transition tints the target graphic. A control may add to it.
    virtual void DoStateTransition(State state, bool instant);

private:
    Ref<Graphic> m_target;
    Colors m_colors;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    State m_shown = State::Normal;
};

}  // namespace engine
