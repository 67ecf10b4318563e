#pragma once

#include "engine/core/Scene.h"
#include "engine/fsm/StateMachine.h"
#include "frame/LoadGameMaster.h"
#include "frame/LoadPositionData.h"
#include "frame/LoadProgressData.h"
#include "frame/LoadSettingData.h"
#include "frame/MergeProgressData.h"
#include "frame/SavePositionData.h"

namespace engine {
class AudioSource;
}

namespace scenes {

// The calculators every scene's start-up reads: the records and the merge of the master into the progress.
struct RecordSources {
    LoadProgressData* progress;
    LoadSettingData* settings;
    LoadGameMaster* master;
    MergeProgressData* merge;
    LoadPositionData* position;
};

// The scene's parameter container: the object "ParameterContainer" with every shared parameter.
engine::fsm::ParameterContainer& MakeSceneParameters(engine::Scene& scene);
// Adds the record calculators to a machine, the merge reading the loaded progress and master.
RecordSources AddRecordSources(engine::fsm::StateMachine& machine);
// A state that puts the loaded settings and the merged progress into "SettingData" and "ProgressData".
engine::fsm::State& AddLoadRecordsState(engine::fsm::StateMachine& machine, engine::fsm::ParameterContainer& scene,
                                        const RecordSources& sources);
// A state that copies the stored place's fields into the parameters of the same names.
engine::fsm::State& AddLoadPlaceState(engine::fsm::StateMachine& machine, engine::fsm::ParameterContainer& scene,
                                      const RecordSources& sources);
// Binds the seven inputs of a SavePositionData to the parameters of the same names.
void BindToParameters(SavePositionData& save, engine::fsm::ParameterContainer& scene);
// The music that plays on every screen, from a source that outlives the scenes.
engine::AudioSource& MusicSource();
// A state that lets the music run on when it plays already and starts it otherwise, then goes on to next.
engine::fsm::State& AddMusicState(engine::fsm::StateMachine& machine, engine::fsm::State& next);
// A state that sets "SceneName", saves the place and loads that scene.
engine::fsm::State& AddGoToSceneState(engine::fsm::StateMachine& machine, engine::fsm::ParameterContainer& scene,
                                      const char* stateName, std::string sceneName);

}  // namespace scenes
