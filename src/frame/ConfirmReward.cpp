/*
 * Opens a dialog with two answers and ties each button to its own transition. The amount in the
 * text is read from CO::GET_REWARD_POINT, so it follows that constant.
 */
#include "frame/ConfirmReward.h"

#include <string>

#include "const/CO.h"
#include "engine/ui/Button.h"
#include "shell/DialogHandler.h"
#include "shell/Localize.h"

void ConfirmReward::OnStateBegin() {
    DialogHandler& offer = DialogHandler::ShowDialog(
        Localize::Get("MSG_REWARD_TITLE"), Localize::GetFormatted("MSG_REWARD_TEXT", std::to_string(CO::GET_REWARD_POINT)),
        Localize::Get("MSG_YES"), Localize::Get("MSG_NO"));
    offer._okButton->onClick().AddListener([this] { Ok(); });
    offer._ngButton->onClick().AddListener([this] { No(); });
}
