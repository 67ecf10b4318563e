// The title scene: the start-up handlers, the records, and the resume of the stored place; until
// the title menu and the collection list exist, Start opens the crest to play next.

#include "const/CO.h"
#include "crests/PlayOrder.h"
#include "engine/fsm/GraphSteps.h"
#include "frame/InitScreen.h"
#include "frame/Parameters.h"
#include "frame/ResumeStoredPlace.h"
#include "scenes/GameScenes.h"
#include "scenes/PlainScreen.h"
#include "scenes/SceneParameters.h"
#include "shell/ControllAudio.h"
#include "shell/InitLocalize.h"
#include "shell/Localize.h"

namespace scenes {

using namespace engine;
using engine::fsm::Flexible;
using engine::fsm::ParameterContainer;
using engine::fsm::State;
using engine::fsm::StateMachine;

void BuildTitleScene(Scene& scene) {
    ParameterContainer& parameters = MakeSceneParameters(scene);
    const PlainScreen screen = MakePlainScreen(scene, "Kenmora");
    screen.caption->SetText("家紋");
    screen.second->gameObject().SetActive(false);

    StateMachine& flow = scene.CreateObject("TitleFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    State& boot = flow.AddState("Boot");
    boot.Add<InitScreen>();
    boot.Add<InitLocalize>();
    State& records = boot.Then(AddLoadRecordsState(flow, parameters, sources));
    records.Add<ControllAudio>()._SettingData.BindParameter(parameters, Param::SettingData);

    State& resume = records.Then(flow.AddState("Resume"));
    auto& place = resume.Add<ResumeStoredPlace>();
    place._SceneName.Connect(sources.position->_SceneName);
    place._KamonName.Connect(sources.position->_KamonName);
    place._StageId.Connect(sources.position->_StageId);
    place._GameMaster.Connect(sources.master->_GameMaster);
    State& load = flow.AddState("LoadStoredScene");
    load.Add<fsm::LoadSceneStep>(Flexible<std::string>(sources.position->_SceneName));
    place._ResumeState.Connect(load);

    State& title = flow.AddState("Title");
    Ref<Button> start(screen.first);
    title.Add<fsm::Invoke>([start] {
        start->gameObject().GetComponentInChildren<Text>()->SetText(Localize::Get("MSG_START"));
    });
    place._TitleState.Connect(title);

    auto& pressed = title.Add<fsm::OnButtonClick>(*screen.first);
    State& choose = flow.AddState("ChooseCrest");
    Ref<ParameterContainer> p(&parameters);
    LoadGameMaster* master = sources.master;
    choose.Add<fsm::Invoke>([p, master] {
        p->Set(Param::KamonName, PlayOrder::NextCrest(*p->Get(Param::ProgressData), *master->_GameMaster.GetValue()));
    });
    pressed._NextState.Connect(choose);
    choose.Then(AddGoToSceneState(flow, parameters, "OpenCrest", std::string(CO::STAGE_SCENE)));
    flow.SetStartState(boot);
}

}  // namespace scenes
