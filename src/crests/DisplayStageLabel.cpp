/*
 * Turns a crest name and stage id into label text, in a stored form and a player's form. On entry
 * the state looks up the crest's number and records by name, then hands them to a static function
 * that only picks the wording. The practice grid is answered before any lookup.
 */
#include "crests/DisplayStageLabel.h"

#include <cstdio>

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "records/GameMaster.h"
#include "records/ProgressData.h"
#include "shell/Localize.h"

std::string DisplayStageLabel::Label(const std::string& kamonName, int stageId) {
    if (kamonName == CO::PRACTICE_KAMON) {
        return Localize::Get("MSG_HOW_TO_PLAY");
    }
    // Sixteen bytes hold any 32-bit int with its sign and terminator; ids above 99 simply print
    // wider.
    char id[16];
    std::snprintf(id, sizeof id, "%02d", stageId);
    return engine::utf8::FirstCharacters(kamonName, 4) + "-" + id;
}

DisplayStageLabel::DisplayStageLabel()
    : _GameMaster(std::make_shared<GameMaster>()), _ProgressData(std::make_shared<ProgressData>()) {}

std::string DisplayStageLabel::PlayerLabel(int number, const KamonMaster* crest, const KamonData* data, int stageId) {
    const std::string stage = Localize::GetFormatted("MSG_STAGE_NUMBER", std::to_string(stageId + 1));
    const bool complete = crest != nullptr && data != nullptr && data->kamonState == KamonState::Complete;
    // An incomplete crest leaves this empty, so its name stays hidden and the number is used
    // below.
    const std::string name = complete ? crest->DisplayName(Localize::GetLocalizeKey()) : std::string();
    if (!name.empty()) {
        return name + " · " + stage;
    }
    if (number <= 0) {
        return stage;
    }
    return Localize::GetFormatted("MSG_CREST_NUMBER", std::to_string(number)) + " · " + stage;
}

void DisplayStageLabel::OnStateBegin() {
    const std::string kamonName = _KamonName.Value();
    engine::Text& text = engine::RequiredComponent<engine::Text>(&gameObject(), "DisplayStageLabel's object");
    if (kamonName == CO::PRACTICE_KAMON) {
        text.SetText(Localize::Get("MSG_HOW_TO_PLAY"));
        return;
    }
    const std::shared_ptr<GameMaster> master = _GameMaster.Value();
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    // Without a master the number is 0 and the crest null, which leaves the stage alone as the
    // label.
    text.SetText(PlayerLabel(master != nullptr ? master->NumberOf(kamonName) : 0,
                             master != nullptr ? master->Find(kamonName) : nullptr,
                             progress != nullptr ? progress->Find(kamonName) : nullptr, _StageId.Value()));
}
