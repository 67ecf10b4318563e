#pragma once

#include <functional>
#include <string>

#include "shell/ModalDialog.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The one modal dialog: a title, a text and up to two buttons over a backdrop that covers the screen.
class DialogHandler : public ModalDialog {
public:
    // Shows a new dialog. A null or empty caption removes its button (the field is then null). Each
    // button closes the dialog before the caller's own listeners run.
    static DialogHandler& ShowDialog(const std::string& title, const std::string& description, const std::string& ok,
                                     const std::string& ng);
    // How many dialogs are open.
    static int OpenCount();
    // Confirming keys are taken from this long after the dialog opens.
    static constexpr double kConfirmAfterSeconds = 0.3;

    engine::Text* _title = nullptr;
    engine::Text* _description = nullptr;
    engine::Button* _okButton = nullptr;
    engine::Button* _ngButton = nullptr;
    engine::Image* _background = nullptr;
    // The outline around the button the keys act on: the confirming one when the dialog opens; Left
    // and Right move it, Return, Z or Space (A) touches it, Escape, X or Backspace (B) declines.
    engine::GameObject* _focus = nullptr;

    // Closes the dialog as a tap on the backdrop does: a flow waiting on the dialog gets the
    // declining answer (the second button, or the only one); a dialog nobody waits on just closes.
    void CloseByBackdrop();

protected:
    void Start() override;
    void OnBackdrop() override { CloseByBackdrop(); }
};
