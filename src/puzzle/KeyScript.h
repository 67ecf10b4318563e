#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine::fsm {
class ParameterContainer;
}  // namespace engine::fsm

// What the two on-screen keys share: one finger holds the key at a time, or the keyboard (or a
// game controller) holds it in a state of its own.
class KeyScript : public engine::Component {
public:
    void touch_began(engine::PointerEventData& data);
    void touch_move(engine::PointerEventData& data);
    void touch_ended(engine::PointerEventData& data);
    void touch_canceled(engine::PointerEventData& data);
    // Lets go of the keyboard's hold.
    void LetKeys();
    // Evaluates an offset from the key's centre, in world units, y up.
    virtual void key_action(float x, float y) = 0;
    // Releases the key.
    void reset();
    bool held() const { return is_touch; }
    bool heldByKeys() const { return is_touch && m_byKeys; }
    int finger() const { return finger_id; }

protected:
    void Awake() override;
    void OnEnable() override { reset(); }
    void OnDisable() override { reset(); }
    virtual void SetImageColor() = 0;
    virtual void Release() = 0;
    void Evaluate(engine::Vec2 screen);
    // Takes the key for the keyboard; false while a finger holds it.
    bool HoldByKeys();

    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    bool is_touch = false;
    int finger_id = -1;
    bool m_byKeys = false;  // held by the keyboard or a controller, not a finger
};
