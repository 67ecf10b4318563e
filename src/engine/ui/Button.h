#pragma once

#include <functional>

#include "engine/ui/EventHandlers.h"
#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that runs its listeners when clicked.
class Button : public Selectable, public IPointerClickHandler {
public:
    Listeners<>& onClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& data) override;
    // Clicks it as a pointer would, when it is interactable.
    void Press();
    // Told of every press of every button, before its listeners (the app's button sound); none: nothing.
    static void SetEveryPress(std::function<void(Button& pressed)> told);

private:
    Listeners<> m_onClick;
};

}  // namespace engine
