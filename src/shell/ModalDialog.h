#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// What the settings and about dialogs share: a backdrop over the screen that closes them, a panel
// with a title band, closing once, the count of open dialogs and a callback when they go.
class ModalDialog : public engine::Component {
public:
    // Run when the dialog is destroyed.
    std::function<void()> onDestroyed;
    void Close();

    // Builds the backdrop on root and returns the panel of panelSize with its title band at titleY; the
    // question dialog shares it too.
    static engine::GameObject& MakeFrame(engine::GameObject& root, engine::Vec2 panelSize, float titleY,
                                         engine::Image*& backdrop, float bandHeight = 110);

protected:
    // Counts the dialog open; called when it is shown.
    static void Opened();
    // Makes a tap on the backdrop (the button of the dialog's own object) answer OnBackdrop.
    void CloseOnBackdrop();
    // What a tap on the backdrop does: it closes the dialog.
    virtual void OnBackdrop() { Close(); }
    void OnDestroy() override;
    bool closing() const { return m_closing; }

private:
    bool m_closing = false;
};
