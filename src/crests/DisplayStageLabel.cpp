/*
 * Makes the short text that names a stage and writes it on entry. The practice crest shows a
 * localized message in place of name and number. Label reads no fields, so it works without a
 * state object.
 */
#include "crests/DisplayStageLabel.h"

#include <cstdio>

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "shell/Localize.h"

std::string DisplayStageLabel::Label(const std::string& kamonName, int stageId) {
    if (kamonName == CO::PRACTICE_KAMON) {
        return Localize::Get("MSG_HOW_TO_PLAY");
    }
    char id[16];
    // Two digits are a minimum: 7 gives "07" and 123 gives "123".
    std::snprintf(id, sizeof id, "%02d", stageId);
    // Cuts by characters and not by bytes, so a multi-byte character stays whole.
    return engine::utf8::FirstCharacters(kamonName, 4) + "-" + id;
}

void DisplayStageLabel::OnStateBegin() {
    engine::RequiredComponent<engine::Text>(&gameObject(), "DisplayStageLabel's object")
        .SetText(Label(_KamonName.Value(), _StageId.Value()));
}
