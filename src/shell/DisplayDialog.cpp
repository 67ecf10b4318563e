/*
 * Opens one of two dialogs and ties both ways of closing it to the same transition. The backdrop
 * is the Button on the dialog's root object.
 */
#include "shell/DisplayDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/AboutHandler.h"
#include "shell/SettingHandler.h"

void DisplayDialog::OnStateBegin() {
    engine::Button* back = nullptr;
    engine::Button* backdrop = nullptr;
    if (_Dialog == Dialog::Setting) {
        SettingHandler& dialog = SettingHandler::ShowDialog();
        back = dialog._backButton;
        backdrop = dialog.gameObject().GetComponent<engine::Button>();
    } else if (_Dialog == Dialog::About) {
        AboutHandler& dialog = AboutHandler::ShowDialog();
        back = dialog._backButton;
        backdrop = dialog.gameObject().GetComponent<engine::Button>();
    } else {
        // No transition is made here, so the flow stays in this state.
        return;
    }
    // Added after ShowDialog's own listener on About's Back; the back key presses that button too,
    // so it also ends up here.
    back->onClick().AddListener([this] { Transition(_NextState); });
    backdrop->onClick().AddListener([this] { Transition(_NextState); });
}
