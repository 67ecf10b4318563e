#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Lights the control the mouse is over as the focus lights the one the keys are on: an outline
// round it, drawn by this component's canvas for the controls of that canvas (a dialog's canvas has
// its own). Nothing is lit while the control takes no input.
class HoverOutline : public Component {
public:
    static constexpr Vec2 kMargin{24, 24};

    // The outline to place, a child of this component's canvas.
    void SetOutline(GameObject* outline) { m_outline = outline; }
    GameObject* outline() const { return m_outline.get(); }

protected:
    void LateUpdate() override;

private:
    Ref<GameObject> m_outline;
};

}  // namespace engine
