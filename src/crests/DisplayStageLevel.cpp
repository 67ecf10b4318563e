/*
 * Looks up a stage's level in the master and shows or hides the text by it. A null master or an
 * unknown crest counts as level 0, the same as an unrated stage.
 */
#include "crests/DisplayStageLevel.h"

#include "crests/StagePartsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Text.h"

DisplayStageLevel::DisplayStageLevel() : _GameMaster(std::make_shared<GameMaster>()) {}

void DisplayStageLevel::OnStateBegin() {
    engine::Text& text = engine::RequiredComponent<engine::Text>(_levelText, "DisplayStageLevel._levelText");
    const std::shared_ptr<GameMaster> master = _GameMaster.Value();
    const KamonMaster* crest = master != nullptr ? master->Find(_KamonName.Value()) : nullptr;
    const int level = crest != nullptr ? crest->LevelOf(_StageId.Value()) : 0;
    text.SetText(StagePartsController::StarsOf(level));
    // Set both ways, so a text hidden for one stage returns for the next rated one.
    text.gameObject().SetActive(level > 0);
}
