/*
 * Picks the state that follows start-up by checking the stored place against the master tables.
 * OnStateBegin first lets DropUnplayableRecord remove a grid in progress that has no playable
 * stage, then asks Misfit for a reason against the place. A reason is logged and leads to the
 * title; an empty one leads to the link that suits the scene. The record and the place are judged
 * separately, so either can fail while the other stands.
 */
#include "frame/ResumeStoredPlace.h"

#include "const/CO.h"
#include "engine/core/Log.h"
#include "records/StateIO.h"

ResumeStoredPlace::ResumeStoredPlace()
    : _SceneName(std::string(CO::TITLE_SCENE)), _StageId(0), _GameMaster(std::make_shared<GameMaster>()) {}

std::string ResumeStoredPlace::Misfit(const std::string& sceneName, const std::string& kamonName, int stageId,
                                      const GameMaster& master) {
    // The title returns before the crest is looked up, so an outdated crest name stored with it is
    // not reported.
    if (sceneName != CO::STAGE_SCENE && sceneName != CO::PAZZLE_SCENE) {
        return sceneName == CO::TITLE_SCENE ? "" : "the stored place names an unknown scene " + engine::Log::Quoted(sceneName);
    }
    const KamonMaster* crest = master.Find(kamonName);
    if (crest == nullptr) {
        return "the stored place names crest " + engine::Log::Quoted(kamonName) + ", which the game does not have";
    }
    // The stage counts only for the puzzle scene. The range is tested before the index is used:
    // with 3 entries in stageKind, 0 to 2 reach IsPlayable, while -1 and 3 are reported.
    if (sceneName == CO::PAZZLE_SCENE &&
        (stageId < 0 || stageId >= static_cast<int>(crest->stageKind.size()) ||
         !IsPlayable(crest->stageKind[static_cast<size_t>(stageId)]))) {
        return "the stored place names stage " + std::to_string(stageId) + " of crest " + engine::Log::Quoted(kamonName) +
               ", which is not a stage to play";
    }
    return "";
}

void ResumeStoredPlace::DropUnplayableRecord(const GameMaster& master) {
    const std::optional<PazzleData> record = StateIO::LoadWholePazzleData();
    if (!record) {
        return;
    }
    const KamonMaster* crest = master.Find(record->kamonName);
    const int stage = record->stageId;
    if (crest != nullptr && stage >= 0 && stage < static_cast<int>(crest->stageKind.size()) &&
        IsPlayable(crest->stageKind[static_cast<std::size_t>(stage)])) {
        return;
    }
    engine::Log::Error("dropping the grid in progress of stage " + std::to_string(stage) + " of crest " +
                      engine::Log::Quoted(record->kamonName) + ": it is not a stage to play any more");
    StateIO::DeletePazzleData();
}

void ResumeStoredPlace::OnStateBegin() {
    DropUnplayableRecord(*_GameMaster.Value());
    const std::string scene = _SceneName.Value();
    const std::string why = Misfit(scene, _KamonName.Value(), _StageId.Value(), *_GameMaster.Value());
    if (!why.empty()) {
        engine::Log::Error(why + "; starting at the title");
        Transition(_TitleState);
        return;
    }
    if (scene != CO::TITLE_SCENE) {
        Transition(_ResumeState);
    } else {
        // A collection link without a target falls back to the title.
        Transition(_KamonName.Value().empty() || _CollectionState.target() == nullptr ? _TitleState : _CollectionState);
    }
}
