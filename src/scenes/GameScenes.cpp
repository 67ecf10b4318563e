#include "scenes/GameScenes.h"

#include "const/CO.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/ui/UiBuilder.h"
#include "frame/InitScreen.h"
#include "frame/ResumeStoredPlace.h"
#include "scenes/SceneParameters.h"
#include "scenes/ShowcaseScene.h"

namespace scenes {

using namespace engine;
using engine::fsm::Flexible;
using engine::fsm::State;
using engine::fsm::StateMachine;

namespace {

const Color kPaper = Color::Bytes(244, 238, 226);
const Color kInk = Color::Bytes(34, 30, 28);

// A plain screen: background, a caption and, when given, a button.
struct PlainScreen {
    Text* caption;
    Button* button;
};

PlainScreen MakePlainScreen(Scene& scene, const std::string& title, const char* buttonLabel) {
    GameObject& canvas = ui::MakeCanvas(scene);
    ui::MakeStretched(canvas, "Background").AddComponent<Image>().SetColor(kPaper);
    ui::MakeText(canvas, "Title", {0, 300}, {1600, 140}, title, 96, kInk);
    Text& caption = ui::MakeText(canvas, "Caption", {0, 80}, {1600, 100}, "", 56, kInk);
    Button* button = nullptr;
    if (buttonLabel != nullptr) {
        button = &ui::MakeButton(canvas, "Back", {0, -220}, {360, 110}, buttonLabel, 48, kInk, kPaper);
    }
    return {&caption, button};
}

}  // namespace

void BuildTitleScene(Scene& scene) {
    fsm::ParameterContainer& parameters = MakeSceneParameters(scene);
    MakePlainScreen(scene, "Kenmora", nullptr).caption->SetText("家紋");

    StateMachine& flow = scene.CreateObject("TitleFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    State& boot = flow.AddState("Boot");
    boot.Add<InitScreen>();
    State& records = boot.Then(AddLoadRecordsState(flow, parameters, sources));
    State& resume = records.Then(flow.AddState("Resume"));
    auto& place = resume.Add<ResumeStoredPlace>();
    place._SceneName.Connect(sources.position->_SceneName);
    place._KamonName.Connect(sources.position->_KamonName);
    place._StageId.Connect(sources.position->_StageId);
    place._GameMaster.Connect(sources.master->_GameMaster);
    State& load = flow.AddState("LoadStoredScene");
    load.Add<fsm::LoadSceneStep>(Flexible<std::string>(sources.position->_SceneName));
    State& title = flow.AddState("Title");
    place._ResumeState.Connect(load);
    place._TitleState.Connect(title);
    flow.SetStartState(boot);
}

namespace {

// The scenes whose own screens are still to come: they load the records and the stored place,
// show where the player is, and lead back.
void BuildPlaceScene(Scene& scene, const std::string& title, bool showStage, std::string backTo) {
    fsm::ParameterContainer& parameters = MakeSceneParameters(scene);
    const PlainScreen screen = MakePlainScreen(scene, title, "Back");

    StateMachine& flow = scene.CreateObject(title + "Flow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    State& records = AddLoadRecordsState(flow, parameters, sources);
    State& place = records.Then(AddLoadPlaceState(flow, parameters, sources));
    State& show = place.Then(flow.AddState("Show"));
    Ref<Text> caption(screen.caption);
    Ref<fsm::ParameterContainer> p(&parameters);
    show.Add<fsm::Invoke>([caption, p, showStage] {
        std::string text = "crest " + p->Get<std::string>("KamonName");
        if (showStage) {
            text += ", stage " + std::to_string(p->Get<int>("StageId"));
        }
        caption->SetText(text);
    });
    auto& back = show.Add<fsm::OnButtonClick>(*screen.button);
    back._NextState.Connect(AddGoToSceneState(flow, parameters, "Leave", std::move(backTo)));
    flow.SetStartState(records);
}

}  // namespace

void BuildStageScene(Scene& scene) { BuildPlaceScene(scene, "StageScene", false, std::string(CO::TITLE_SCENE)); }

void BuildPazzleScene(Scene& scene) { BuildPlaceScene(scene, "PazzleScene", true, std::string(CO::STAGE_SCENE)); }

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(std::string(CO::TITLE_SCENE), BuildTitleScene);
    engine.RegisterScene(std::string(CO::STAGE_SCENE), BuildStageScene);
    engine.RegisterScene(std::string(CO::PAZZLE_SCENE), BuildPazzleScene);
    engine.RegisterScene("Showcase", BuildShowcaseScene);
}

}  // namespace scenes
