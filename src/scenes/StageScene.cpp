// The crest's scene. Until the crest map exists it is a plain screen: it records a pending clear
// (the stage, then the crest), tells how many of the crest's stages are solved, and opens the next.

#include <algorithm>
#include <cstdio>

#include "const/CO.h"
#include "crests/KamonClearStatusChange.h"
#include "crests/PlayOrder.h"
#include "crests/StageClearStatusChange.h"
#include "engine/fsm/GraphSteps.h"
#include "frame/Parameters.h"
#include "frame/LoadGameMaster.h"
#include "frame/SavePositionData.h"
#include "frame/SaveProgressData.h"
#include "scenes/GameScenes.h"
#include "scenes/PlainScreen.h"
#include "scenes/SceneParameters.h"
#include "shell/ControllAudio.h"
#include "shell/Localize.h"
#include "shell/MenuKeys.h"

namespace scenes {

using namespace engine;
using engine::fsm::Flexible;
using engine::fsm::ParameterContainer;
using engine::fsm::State;
using engine::fsm::StateMachine;
using engine::fsm::WhenValue;

void BuildStageScene(Scene& scene) {
    ParameterContainer& parameters = MakeSceneParameters(scene);
    const PlainScreen screen = MakePlainScreen(scene, "Kenmora");

    StateMachine& flow = scene.CreateObject("StageFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    State& records = AddLoadRecordsState(flow, parameters, sources);
    records.Add<ControllAudio>()._SettingData.BindParameter(parameters, Param::SettingData);
    State& place = records.Then(AddLoadPlaceState(flow, parameters, sources));

    // A pending clear: the stage, then the crest, then the records that keep them.
    State& pending = place.Then(flow.AddState("Pending"));
    auto& noClear = pending.Add<WhenValue<bool>>(Flexible<bool>(parameters, Param::IsStageClear), false);
    State& stageClear = flow.AddState("StageClear");
    auto& recordStage = stageClear.Add<StageClearStatusChange>();
    recordStage._ClearStageId.BindParameter(parameters, Param::ClearStageId);
    recordStage._KamonName.BindParameter(parameters, Param::KamonName);
    recordStage._ProgressData.BindParameter(parameters, Param::ProgressData);
    auto& recordCrest = stageClear.Add<KamonClearStatusChange>();
    recordCrest._KamonName.BindParameter(parameters, Param::KamonName);
    recordCrest._ProgressData.BindParameter(parameters, Param::ProgressData);
    pending.Then(stageClear);
    State& save = flow.AddState("SaveClear");
    save.Add<SaveProgressData>()._ProgressData.BindParameter(parameters, Param::ProgressData);
    save.Add<fsm::SetParameter<std::string>>(parameters, Param::SceneName,
                                             Flexible<std::string>(std::string(CO::STAGE_SCENE)));
    BindToParameters(save.Add<SavePositionData>(), parameters);
    recordCrest._KamonClearState.Connect(save);
    recordCrest._KamonNotClearState.Connect(save);

    State& show = flow.AddState("Show");
    noClear._NextState.Connect(show);
    save.Then(show);
    Ref<ParameterContainer> p(&parameters);
    LoadGameMaster* master = sources.master;
    const PlainScreen s = screen;
    show.Add<fsm::Invoke>([p, master, s] {
        auto progress = p->Get(Param::ProgressData);
        const std::string name = p->Get(Param::KamonName);
        KamonData* data = progress->Find(name);
        const KamonMaster* crest = master->_GameMaster.GetValue()->Find(name);
        s.second->gameObject().GetComponentInChildren<Text>()->SetText(Localize::Get("MSG_BACK"));
        if (data == nullptr || crest == nullptr) {
            s.first->gameObject().SetActive(false);
            return;
        }
        PlayOrder::Release(*data);
        const auto solved = std::count(data->stageStates.begin(), data->stageStates.end(), StageState::Complete);
        const std::string shortName = name.substr(0, 4);
        s.caption->SetText((data->kamonState == KamonState::Complete ? crest->kamonJpnName : shortName) + "  " +
                           std::to_string(solved) + " / " + std::to_string(data->stageStates.size()));
        const int next = PlayOrder::NextStage(*data, *crest);
        s.first->gameObject().SetActive(next >= 0);
        if (next >= 0) {
            char label[32];
            std::snprintf(label, sizeof label, "%s-%02d", shortName.c_str(), next + 1);
            s.first->gameObject().GetComponentInChildren<Text>()->SetText(label);
            p->Set(Param::StageId, next);
        }
    });
    auto& keys = show.Add<MenuKeys>();
    keys._Start = screen.first;
    keys._Back = screen.second;
    auto& play = show.Add<fsm::OnButtonClick>(*screen.first);
    play._NextState.Connect(AddGoToSceneState(flow, parameters, "Play", std::string(CO::PAZZLE_SCENE)));
    auto& back = show.Add<fsm::OnButtonClick>(*screen.second);
    back._NextState.Connect(AddGoToSceneState(flow, parameters, "Leave", std::string(CO::TITLE_SCENE)));
    flow.SetStartState(records);
}

}  // namespace scenes
