/*
 * Opens a localized notice and ties its button to Back, so the state stays active while the notice
 * waits for the player.
 */
#include "frame/ConfirmNetwork.h"

#include "engine/ui/Button.h"
#include "shell/DialogHandler.h"
#include "shell/Localize.h"

void ConfirmNetwork::OnStateBegin() {
    DialogHandler& notice = DialogHandler::ShowDialog(Localize::Get("MSG_CONF_NETWORK_TITLE"),
                                                      Localize::Get("MSG_CONF_NETWORK_TEXT"), Localize::Get("MSG_BACK"), "");
    notice._okButton->onClick().AddListener([this] { Back(); });
}
