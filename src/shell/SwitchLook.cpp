/*
 * Compares the toggle and the language with what was last drawn, and redraws only when one
 * differs.
 */
#include "shell/SwitchLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/Localize.h"

void SwitchLook::LateUpdate() {
    if (toggle == nullptr) {
        return;
    }
    const int on = toggle->isOn() ? 1 : 0;
    const std::string language = Localize::GetLocalizeKey();
    // A new language must rewrite the word even if the toggle stays put; m_shown starts at -1, so
    // the first pass draws.
    if (on == m_shown && language == m_language) {
        return;
    }
    m_shown = on;
    m_language = language;
    if (track != nullptr) {
        track->SetColor(on ? onColor : offColor);
    }
    if (knob != nullptr) {
        knob->rect().SetAnchoredPosition({on ? travel : -travel, 0});
    }
    if (word != nullptr) {
        word->SetText(Localize::Get(on ? "MSG_ON" : "MSG_OFF"));
    }
}
