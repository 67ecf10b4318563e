#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The one modal dialog: a title, a text and up to two buttons over a backdrop that covers the screen.
class DialogHandler : public engine::Component {
public:
    // Shows a new dialog. A null or empty caption removes its button (the field is then null). Each
    // button closes the dialog before the caller's own listeners run.
    static DialogHandler& ShowDialog(const std::string& title, const std::string& description, const std::string& ok,
                                     const std::string& ng);
    // How many dialogs are open.
    static int OpenCount();

    engine::Text* _title = nullptr;
    engine::Text* _description = nullptr;
    engine::Button* _okButton = nullptr;
    engine::Button* _ngButton = nullptr;
    engine::Image* _background = nullptr;
    // The outline around the button the keys act on: the confirming one when the dialog opens; Left
    // and Right move it, Return, Z or Space (A) touches it.
    engine::GameObject* _focus = nullptr;
    // Run when the dialog is destroyed.
    std::function<void()> onDestroyed;

    // Closes the dialog as a tap on the backdrop does: a flow waiting on the dialog gets the
    // declining answer (the second button, or the only one); a dialog nobody waits on just closes.
    void CloseByBackdrop();
    void Close();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowFocus();

    bool m_closing = false;
    engine::Ref<engine::Button> m_focused;
    bool m_focusShown = true;
};
