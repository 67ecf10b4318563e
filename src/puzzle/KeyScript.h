#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine::fsm {
class ParameterContainer;
}  // namespace engine::fsm

// What the two on-screen keys share: one finger holds the key at a time.
class KeyScript : public engine::Component {
public:
    void touch_began(engine::PointerEventData& data);
    void touch_move(engine::PointerEventData& data);
    void touch_ended(engine::PointerEventData& data);
    void touch_canceled(engine::PointerEventData& data);
    // Holds the key with pointer (or moves its hold) at offset from its centre, in world units,
    // y up, as a finger there would; the keyboard and a controller press the keys this way.
    void Hold(int pointer, engine::Vec2 offset);
    // Lets go of a hold by pointer.
    void Let(int pointer);
    // Evaluates an offset from the key's centre, in world units, y up.
    virtual void key_action(float x, float y) = 0;
    // Releases the key.
    void reset();
    bool held() const { return is_touch; }
    int finger() const { return finger_id; }

protected:
    void Awake() override;
    void OnEnable() override { reset(); }
    void OnDisable() override { reset(); }
    virtual void SetImageColor() = 0;
    virtual void Release() = 0;
    void Evaluate(engine::Vec2 screen);

    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    bool is_touch = false;
    int finger_id = -1;
};
