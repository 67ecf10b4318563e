/*
 * Puts the localized text into each caption that is set, once, on waking; a null caption is
 * skipped.
 */
#include "shell/StartAreaController.h"

#include "engine/ui/Text.h"
#include "shell/Localize.h"

void StartAreaController::Awake() {
    for (auto [text, key] : {std::pair{_StartText, "MSG_START"}, std::pair{_SettingText, "MSG_SETTING"},
                             std::pair{_AboutText, "MSG_ABOUT_APP"}}) {
        if (text != nullptr) {
            text->SetText(Localize::Get(key));
        }
    }
}
