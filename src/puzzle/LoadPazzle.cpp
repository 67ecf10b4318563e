/*
 * Builds the game for the chosen crest and stage when its state begins and hands it on through
 * _Output. The practice crest uses a built-in picture and returns early; other crests are looked
 * up, range-checked and loaded as a level. Failures are logged and follow _FailedState, leaving
 * _Output unset.
 */
#include "puzzle/LoadPazzle.h"

#include <exception>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "model/LevelLoader.h"
#include "model/Picmi.h"
#include "model/PracticePicture.h"
#include "records/StoredPazzle.h"

namespace {

// The play time follows the clock the app reads dates from (the one a test installs).
ElapsedTime::Now AppClock() {
    // The closure owns the following clock and asks it anew at each call, rather than fixing a
    // time here.
    return [clock = engine::Clock::Following()] { return clock->Now(); };
}

}  // namespace

LoadPazzle::LoadPazzle() : _GameMaster(std::make_shared<GameMaster>()), _SettingData(std::make_shared<SettingData>()) {}

void LoadPazzle::OnStateBegin() {
    const std::string kamonName = _KamonName.Value();
    const int stageId = _StageId.Value();
    const std::shared_ptr<SettingData> settings = _SettingData.Value();
    // Tested before the crest lookup, so the practice name needs no entry in GameMaster.
    if (kamonName == CO::PRACTICE_KAMON) {
        // The practice grid: built in, and never stored.
        const BoardMap map(CO::PRACTICE_SIZE, CO::PRACTICE_SIZE, PracticePicture(CO::PRACTICE_SIZE, CO::PRACTICE_SIZE));
        _Output.SetValue(PazzleGame{std::make_shared<Picmi>(map, kamonName, 0, settings->autoFill, nullptr, AppClock())});
        return;
    }
    const KamonMaster* crest = _GameMaster.Value()->Find(kamonName);
    // This must come before stageKind is indexed: with 15 stages, ids 0 to 14 pass, and a crest
    // without stages rejects every id.
    if (crest == nullptr || stageId < 0 || stageId >= static_cast<int>(crest->stageKind.size())) {
        engine::Log::Error("there is no stage " + std::to_string(stageId) + " of crest " + engine::Log::Quoted(kamonName) + " to play; back to the title");
        Transition(_FailedState);
        return;
    }
    const StageKind kind = crest->stageKind[static_cast<size_t>(stageId)];
    // Covers loading, the map and the game's construction alike; _Output is set last, once all of
    // them have succeeded.
    try {
        const Level level = LevelLoader::load(kamonName, stageId, kind == StageKind::TargetHanten);
        const BoardMap map(level.width(), level.height(), level.map());
        auto game = std::make_shared<Picmi>(map, kamonName, stageId, settings->autoFill, &StoredPazzle::Get(), AppClock());
        _Output.SetValue(PazzleGame{std::move(game)});
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("cannot load the puzzle: ") + error.what() + "; back to the title");
        Transition(_FailedState);
    }
}
