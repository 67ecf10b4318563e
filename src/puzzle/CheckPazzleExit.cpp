/*
 * Asks for confirmation in a dialog, whose button listeners carry out the answer later.
 */
#include "puzzle/CheckPazzleExit.h"

#include "engine/ui/Button.h"
#include "model/Picmi.h"
#include "shell/DialogHandler.h"
#include "shell/Localize.h"

void CheckPazzleExit::OnStateBegin() {
    DialogHandler& dialog =
        DialogHandler::ShowDialog(Localize::Get("MSG_ASK_RETIRE_TITLE"), Localize::Get("MSG_ASK_RETIRE_TEXT"),
                                  Localize::Get("MSG_YES"), Localize::Get("MSG_NO"));
    // The listener holds its own shared pointer, so the game asked about stays alive and is the
    // one given up, even if the slot changes meanwhile.
    const std::shared_ptr<Picmi> game = _Input.Value().game;
    dialog._okButton->onClick().AddListener([this, game] {
        game->giveup();
        Transition(_YesState);
    });
    dialog._ngButton->onClick().AddListener([this] { Transition(_NoState); });
}
