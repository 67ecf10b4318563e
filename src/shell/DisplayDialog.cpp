#include "shell/DisplayDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/SettingHandler.h"

void DisplayDialog::OnStateBegin() {
    if (_Dialog != Dialog::Setting) {
        return;
    }
    SettingHandler& dialog = SettingHandler::ShowDialog();
    dialog._backButton->onClick().AddListener([this] { Transition(_NextState); });
    dialog.gameObject().GetComponent<engine::Button>()->onClick().AddListener([this] { Transition(_NextState); });
}
