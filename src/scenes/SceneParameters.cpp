/*
 * Supplies the shared parts a scene's state graph is put together from: the parameter container,
 * the loaders of saved records, the music and the step to another scene. The container is the
 * meeting point: the load states copy records into it, and the leaving state saves the player's
 * place from it before the next scene loads. MakeSceneParameters therefore has to run first, and
 * AddRecordSources before the two load states that read its calculators.
 */
#include "scenes/SceneParameters.h"

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/res/Resources.h"
#include "services/LocalPushNotificationManager.h"
#include "shell/CheckPlayBGM.h"
#include "records/Parameters.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/fsm/ParameterContainer.h"
#include "shell/Localize.h"
#include "shell/NoticeBanner.h"

namespace scenes {

using engine::fsm::Flexible;
using engine::fsm::ParameterContainer;
using engine::fsm::SetParameter;
using engine::fsm::State;
using engine::fsm::StateMachine;

ParameterContainer& MakeSceneParameters(engine::Scene& scene) {
    scene.CreateObject("Localize").AddComponent<Localize>();
    NoticeBanner::Create(scene);
    ParameterContainer& p = scene.CreateObject("ParameterContainer").AddComponent<ParameterContainer>();
    // The parameters are defined before the container is handed out, so callers can bind to them
    // at once.
    Param::DefineSceneParameters(p);
    // Every screen plans the reminders when the app goes to the background.
    scene.CreateObject("LocalPushNotificationManager").AddComponent<LocalPushNotificationManager>();
    return p;
}

RecordSources AddRecordSources(StateMachine& machine) {
    RecordSources s{&machine.AddCalculator<LoadProgressData>(), &machine.AddCalculator<LoadSettingData>(),
                    &machine.AddCalculator<LoadGameMaster>(), &machine.AddCalculator<MergeProgressData>(),
                    &machine.AddCalculator<LoadPositionData>()};
    // The merge is fed by the progress and master loaders, so reading its output draws on both.
    s.merge->_ProgressData.Connect(s.progress->_ProgressData);
    s.merge->_GameMaster.Connect(s.master->_GameMaster);
    return s;
}

State& AddLoadRecordsState(StateMachine& machine, ParameterContainer& scene, const RecordSources& sources) {
    State& state = machine.AddState("LoadRecords");
    state.Add<SetParameter<SettingDataVariable>>(scene, Param::SettingData, FlexibleSettingData(sources.settings->_SettingData));
    // The progress comes from the merge, not straight from its loader, so the scene sees it
    // already combined with the game master.
    state.Add<SetParameter<ProgressDataVariable>>(scene, Param::ProgressData,
                                                  FlexibleProgressData(sources.merge->_MergedProgressData));
    return state;
}

// Restores the seven values of the saved place that BindToParameters saves. The scene name, the
// eighth, is not restored here; AddGoToSceneState sets it on leaving. A value added to one of the
// two functions belongs in the other as well.
State& AddLoadPlaceState(StateMachine& machine, ParameterContainer& scene, const RecordSources& sources) {
    State& state = machine.AddState("LoadPlace");
    LoadPositionData& position = *sources.position;
    state.Add<SetParameter<float>>(scene, Param::ScrollPosition, Flexible<float>(position._ScrollPosition));
    state.Add<SetParameter<std::string>>(scene, Param::KamonName, Flexible<std::string>(position._KamonName));
    state.Add<SetParameter<int>>(scene, Param::StageId, Flexible<int>(position._StageId));
    state.Add<SetParameter<bool>>(scene, Param::IsStageClear, Flexible<bool>(position._IsStageClear));
    state.Add<SetParameter<int>>(scene, Param::ClearStageId, Flexible<int>(position._ClearStageId));
    state.Add<SetParameter<float>>(scene, Param::Tilesize, Flexible<float>(position._Tilesize));
    state.Add<SetParameter<bool>>(scene, Param::IsKamonClear, Flexible<bool>(position._IsKamonClear));
    return state;
}

// Binds the fields instead of copying values, so the save writes what the parameters hold when it
// runs.
void BindToParameters(SavePositionData& save, ParameterContainer& scene) {
    save._SceneName.BindParameter(scene, Param::SceneName);
    save._ScrollPosition.BindParameter(scene, Param::ScrollPosition);
    save._KamonName.BindParameter(scene, Param::KamonName);
    save._StageId.BindParameter(scene, Param::StageId);
    save._IsStageClear.BindParameter(scene, Param::IsStageClear);
    save._ClearStageId.BindParameter(scene, Param::ClearStageId);
    save._Tilesize.BindParameter(scene, Param::Tilesize);
    save._IsKamonClear.BindParameter(scene, Param::IsKamonClear);
}

engine::AudioSource& MusicSource() {
    engine::Engine& engine = engine::Engine::Current();
    // The source lives in the persistent scene and is found by name, so a scene change neither
    // stops it nor makes a second one. Only the first call creates it and sets the loop.
    engine::GameObject* music = engine.persistentScene().Find("Music");
    if (music == nullptr) {
        music = &engine.persistentScene().CreateObject("Music");
        music->AddComponent<engine::AudioSource>(engine::MixerGroup::Music).SetLoop(true);
    }
    return *music->GetComponent<engine::AudioSource>();
}

// Returns CheckMusic, the state to enter. If the clip is already the one playing, the graph goes
// straight to next and the music runs on without a restart; otherwise it passes through PlayMusic
// first.
State& AddMusicState(StateMachine& machine, State& next) {
    engine::AudioSource& source = MusicSource();
    const auto clip = engine::Engine::Current().audio().Clip(engine::Resources::FilePath("sounds/bgm_title.ogg"));
    State& check = machine.AddState("CheckMusic");
    auto& playing = check.Add<CheckPlayBGM>();
    playing._AudioSource = &source;
    playing._Clip = clip;
    State& play = machine.AddState("PlayMusic");
    engine::Ref<engine::AudioSource> music(&source);
    play.Add<engine::fsm::Invoke>([music, clip] {
        // If the source is gone by the time the state runs, the step does nothing and the graph
        // still moves on to next.
        if (engine::AudioSource* s = music.get()) {
            s->SetClip(clip);
            s->Play();
        }
    });
    playing._Same.Connect(next);
    playing._Different.Connect(play);
    play.Then(next);
    return check;
}

State& AddGoToSceneState(StateMachine& machine, ParameterContainer& scene, const char* stateName,
                         std::string sceneName) {
    State& state = machine.AddState(stateName);
    // The order of the three steps matters: the name is set first, so the save records the scene
    // being entered, not the one being left, and the load comes last, once the place is written.
    state.Add<SetParameter<std::string>>(scene, Param::SceneName, Flexible<std::string>(std::move(sceneName)));
    BindToParameters(state.Add<SavePositionData>(), scene);
    Flexible<std::string> target;
    // The load reads the same parameter the save does, so the saved scene and the loaded one
    // agree.
    target.BindParameter(scene, Param::SceneName);
    state.Add<engine::fsm::LoadSceneStep>(target);
    return state;
}

}  // namespace scenes
