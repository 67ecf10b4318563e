#include "crests/DisplayStageLabel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

std::string DisplayStageLabel::Label(const std::string& kamonName, int stageId) {
    char id[16];
    std::snprintf(id, sizeof id, "%02d", stageId);
    return engine::utf8::FirstCharacters(kamonName, 4) + "-" + id;
}

void DisplayStageLabel::OnStateBegin() {
    engine::RequiredComponent<engine::Text>(&gameObject(), "DisplayStageLabel's object")
        .SetText(Label(_KamonName.Value(), _StageId.Value()));
}
