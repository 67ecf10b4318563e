/*
 * Turns a pending stage clear into a stored one and then reports it. Name, stage and progress are
 * read once at the start, because lowering the pending clear resets values they may come from. The
 * pending clear is lowered and the report sent even when the crest or stage was not found.
 */
#include "crests/StageClearStatusChange.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/fsm/ParameterContainer.h"
#include "records/Parameters.h"
#include "records/StageRecords.h"

StageClearStatusChange::StageClearStatusChange() : _ProgressData(std::make_shared<ProgressData>()) {}

void StageClearStatusChange::OnStateAwake() { _parameterContainer = &engine::fsm::ParameterContainer::Scene(); }

void StageClearStatusChange::OnStateBegin() {
    const std::string name = _KamonName.Value();
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    const int stage = _ClearStageId.Value();
    KamonData* data = progress->Find(name);
    if (data == nullptr || stage < 0 || stage >= static_cast<int>(data->stageStates.size())) {
        engine::Log::Error("the progress has no stage " + std::to_string(stage) + " of crest " + engine::Log::Quoted(name) + " to record as cleared");
    } else {
        data->stageStates[static_cast<std::size_t>(stage)] = StageState::Complete;
    }
    // The progress is shared, so the stage marked above is already complete in the object
    // published here.
    _parameterContainer->Set(Param::ProgressData, progress);
    _parameterContainer->Set(Param::IsStageClear, false);
    _parameterContainer->Set(Param::ClearStageId, 0);
    // The report names the stage that was cleared, read before the reset, and the time it took.
    std::optional<long long> seconds;
    // Without a record of this stage, seconds stays empty and the report carries no time.
    if (const auto record = StageRecords::Load().Find(name, stage)) seconds = record->lastSeconds;
    engine::EngineAnalytics::LevelComplete(name, stage, seconds);
    char count[16];
    // Padded with zeros to four digits: 7 becomes "0007".
    std::snprintf(count, sizeof count, "%04d", progress->Count(KamonState::Complete));
    engine::AnalyticsService::SetUserProperty("clear_kamon_count", count);
    engine::AnalyticsService::LogEvent("stage_clear");
}
