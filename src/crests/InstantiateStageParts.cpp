/*
 * Paints a ready-made set of tile objects as the map of one crest. The master gives each stage's
 * kind and level, the progress its state, and one index serves as stage id in master, progress and
 * tiles. Awake checks the references and keeps the components, which entry then uses unchecked.
 * Entry sets the crest-wide parts first and the tiles after.
 */
#include "crests/InstantiateStageParts.h"

#include <algorithm>

#include "const/CO.h"
#include "crests/CommonScript.h"
#include "crests/StagePartsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Localize.h"

InstantiateStageParts::InstantiateStageParts()
    : _GameMaster(std::make_shared<GameMaster>()), _ProgressData(std::make_shared<ProgressData>()) {}

void InstantiateStageParts::OnStateAwake() {
    engine::Required(common, "InstantiateStageParts.common");
    _back = &engine::RequiredComponent<engine::Image>(_stagePartsBack, "InstantiateStageParts._stagePartsBack");
    _stageName_back = &engine::RequiredComponent<engine::Image>(_stageName, "InstantiateStageParts._stageName");
    _stageName_text = &engine::RequiredComponent<engine::Text>(_stageNameText, "InstantiateStageParts._stageNameText");
    engine::Required(_stageWaku, "InstantiateStageParts._stageWaku");
    // The result is not kept: this check is what lets OnStateBegin dereference each tile's
    // controller without a test.
    for (engine::GameObject* tile : _stageParts) {
        engine::RequiredComponent<StagePartsController>(tile, "InstantiateStageParts._stageParts");
    }
}

void InstantiateStageParts::OnStateBegin() {
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    const std::shared_ptr<GameMaster> gameMaster = _GameMaster.Value();
    const std::string name = _KamonName.Value();
    const bool clearing = _IsStageClear.Value();

    const KamonMaster* master = gameMaster->Find(name);
    KamonData* data = progress->Find(name);
    // Leaves before anything is painted, so the map keeps the look it had.
    if (master == nullptr || data == nullptr) {
        engine::Log::Error("the map of crest " + engine::Log::Quoted(name) + " cannot be built: " +
                           (master == nullptr ? "the master" : "the progress") + " has no such crest");
        return;
    }

    switch (data->kamonState) {
        case KamonState::Complete:
            _back->SetColor(engine::Color::Black());
            _stageName_back->SetColor(CO::COLOR_COMPLEATE_KAMONNAME_BACK);
            _stageName_text->SetRevealed(-1);
            _stageName_text->SetText(master->DisplayName(Localize::GetLocalizeKey()));
            _stageWaku->SetActive(true);
            break;
        case KamonState::Release:
            _back->SetColor(engine::Color::White());
            _stageName_back->SetColor(CO::COLOR_RELEASE_KAMONNAME_BACK);
            // The crest's own name is shown only in the Complete case; until then this constant
            // stands in its place.
            _stageName_text->SetText(std::string(CO::NO_COMPLEATE_KAMON_NAME));
            _stageWaku->SetActive(true);
            break;
        // Background, plate and frame stay as they were, but the tiles below still get their
        // sprite, touch setting, id and level.
        case KamonState::Sealed:
            break;
    }

    // The shortest list bounds every index below: 25 kinds, 24 states and 25 tiles fill 24 tiles,
    // and the last tile is left untouched.
    const std::size_t stages = std::min({master->stageKind.size(), data->stageStates.size(), _stageParts.size()});
    // Spare states or tiles beyond the master's stages are ignored without a message.
    if (stages != master->stageKind.size()) {
        engine::Log::Error("the map of crest " + engine::Log::Quoted(name) + " shows " + std::to_string(stages) + " of its " +
                           std::to_string(master->stageKind.size()) + " stages: the progress or the map has fewer");
    }
    for (std::size_t i = 0; i < stages; ++i) {
        const StageKind kind = master->stageKind[i];
        const StageState state = data->stageStates[i];
        StagePartsController& tile = *_stageParts[i]->GetComponent<StagePartsController>();
        // Both conditions count: an incomplete stage of a kind that is not playable is not open,
        // and in a released crest it is framed like a solved one.
        const bool open = IsPlayable(kind) && state == StageState::Incomplete;
        switch (data->kamonState) {
            case KamonState::Complete:
                // The stage's own state plays no part in the frame here; it still reaches the
                // sprite choice below.
                tile.SetMask(true);
                tile.SetImageGoldActive(true);
                tile.SetImageGoldColor(engine::Color::White());
                break;
            case KamonState::Release:
                if (open) {
                    tile.SetMask(false);
                    tile.SetImageGoldActive(false);
                } else {
                    tile.SetMask(true);
                    tile.SetImageGoldActive(true);
                    tile.SetImageGoldColor(engine::Color::Black());
                }
                break;
            case KamonState::Sealed:
                break;
        }
        tile.SetSprite(common->GetKamonPartsSprite(name, static_cast<int>(i), kind, state));
        // Touch is switched off first, so a tile that was open on an earlier entry does not stay
        // touchable after its stage is solved or while a clear is pending.
        tile.SetRaycastTarget(false);
        if (!clearing && open) {
            tile.SetRaycastTarget(true);
        }
        tile.SetStageId(static_cast<int>(i));
        // The difficulty shows on a stage still to play of a crest in play.
        const bool toPlay = open && data->kamonState == KamonState::Release;
        // Passes 0 rather than skipping the call, so a level set on an earlier entry is replaced:
        // a stage rated 3 gets 3 while open and 0 once solved.
        tile.SetLevel(toPlay ? master->LevelOf(static_cast<int>(i)) : 0);
    }
}
