/*
 * Checks whether a crest's stages are all done and, if so, marks and reports it. Both branches put
 * the progress into the scene's parameters before they follow a link, so that the next state finds
 * it there. The parameter container is fetched at awake and used on entry.
 */
#include "crests/KamonClearStatusChange.h"

#include <algorithm>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/fsm/ParameterContainer.h"
#include "records/Parameters.h"
#include "records/StageRecords.h"

KamonClearStatusChange::KamonClearStatusChange() : _ProgressData(std::make_shared<ProgressData>()) {}

void KamonClearStatusChange::OnStateAwake() { _parameterContainer = &engine::fsm::ParameterContainer::Scene(); }

void KamonClearStatusChange::OnStateBegin() {
    const std::string name = _KamonName.Value();
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    KamonData* data = progress->Find(name);
    if (data == nullptr) {
        engine::Log::Error("the progress has no crest " + engine::Log::Quoted(name) + " to check");
    }
    // The null test comes first, so the search never runs on a missing crest. A crest with an
    // empty stage list has nothing incomplete and therefore counts as cleared.
    if (data == nullptr || std::find(data->stageStates.begin(), data->stageStates.end(), StageState::Incomplete) !=
                               data->stageStates.end()) {
        _parameterContainer->Set(Param::ProgressData, progress);
        Transition(_KamonNotClearState);
        return;
    }
    // Must precede the count below, which then includes this crest: four complete before it are
    // reported as five.
    data->kamonState = KamonState::Complete;
    _parameterContainer->Set(Param::ProgressData, progress);
    // The crest's time is its stages' best times added up, when any was timed.
    std::optional<long long> seconds;
    // A total of 0 leaves seconds empty, so the report carries no time instead of a time of zero.
    if (const std::int64_t total = StageRecords::Load().CrestSeconds(name); total > 0) seconds = total;
    engine::EngineAnalytics::LevelComplete(name, CO::KAMON_ALL_CLEAR_STAGE_ID, seconds);
    engine::AnalyticsService::LevelEnd(name);
    const long long complete = progress->Count(KamonState::Complete);
    engine::EngineAnalytics::CustomEvent("kamon_complete_all", {{"count", complete}});
    engine::AnalyticsService::LogEvent("kamon_complete_all", "count", complete);
    Transition(_KamonClearState);
}
