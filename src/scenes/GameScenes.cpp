#include "scenes/GameScenes.h"

#include <algorithm>

#include "const/CO.h"
#include "frame/Parameters.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/ui/UiBuilder.h"
#include "frame/InitScreen.h"
#include "frame/ResumeStoredPlace.h"
#include "scenes/SceneParameters.h"
#include "scenes/ShowcaseScene.h"
#include "shell/Localize.h"
#include "shell/UiColors.h"

namespace scenes {

using namespace engine;
using engine::fsm::Flexible;
using engine::fsm::ParameterContainer;
using engine::fsm::State;
using engine::fsm::StateMachine;
namespace colors = ui_colors;

namespace {

// A plain screen: background, a title, a caption and two buttons.
struct PlainScreen {
    Text* caption;
    Button* first;
    Button* second;
};

PlainScreen MakePlainScreen(Scene& scene, const std::string& title) {
    GameObject& canvas = ui::MakeCanvas(scene, "MainCanvas");
    ui::MakeStretched(canvas, "Background").AddComponent<Image>().SetColor(colors::kPaper);
    ui::MakeText(canvas, "Title", {0, 300}, {1600, 140}, title, 96, colors::kInk);
    Text& caption = ui::MakeText(canvas, "Caption", {0, 100}, {1600, 100}, "", 56, colors::kInk);
    Button& first = ui::MakeButton(canvas, "Play", {0, -120}, {420, 120}, "", 48, colors::kVermilion, colors::kPaper);
    Button& second = ui::MakeButton(canvas, "Back", {0, -290}, {420, 110}, "", 44, colors::kIndigo, colors::kPaper);
    return {&caption, &first, &second};
}

// The first stage of a crest still to be solved, or -1.
int NextStage(const KamonData& progress, const KamonMaster& master) {
    for (std::size_t i = 0; i < master.stageKind.size() && i < progress.stageStates.size(); ++i) {
        if (IsPlayable(master.stageKind[i]) && progress.stageStates[i] == StageState::Incomplete) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The crest to play next: the first in play with a stage to solve, else the first one.
std::string NextCrest(ProgressData& progress, const GameMaster& master) {
    for (const KamonMaster& crest : master.kamonMasters) {
        if (const KamonData* data = progress.Find(crest.kamonName); data != nullptr && NextStage(*data, crest) >= 0) {
            return crest.kamonName;
        }
    }
    return master.kamonMasters.empty() ? "" : master.kamonMasters.front().kamonName;
}

}  // namespace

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
    State& resume = records.Then(flow.AddState("Resume"));
    auto& place = resume.Add<ResumeStoredPlace>();
    place._SceneName.Connect(sources.position->_SceneName);
    place._KamonName.Connect(sources.position->_KamonName);
    place._StageId.Connect(sources.position->_StageId);
    place._GameMaster.Connect(sources.master->_GameMaster);
    State& load = flow.AddState("LoadStoredScene");
    load.Add<fsm::LoadSceneStep>(Flexible<std::string>(sources.position->_SceneName));
    State& title = flow.AddState("Title");
    Ref<Button> start(screen.first);
    title.Add<fsm::Invoke>([start] {
        start->gameObject().GetComponentInChildren<Text>()->SetText(Localize::Get("MSG_START"));
    });
    place._ResumeState.Connect(load);
    place._TitleState.Connect(title);

    // Until the collection list exists, Start opens the crest to play next.
    auto& pressed = title.Add<fsm::OnButtonClick>(*screen.first);
    State& choose = flow.AddState("ChooseCrest");
    Ref<ParameterContainer> p(&parameters);
    LoadGameMaster* master = sources.master;
    choose.Add<fsm::Invoke>([p, master] {
        p->Set(Param::KamonName, NextCrest(*p->Get(Param::ProgressData), *master->_GameMaster.GetValue()));
    });
    pressed._NextState.Connect(choose);
    choose.Then(AddGoToSceneState(flow, parameters, "OpenCrest", std::string(CO::STAGE_SCENE)));
    flow.SetStartState(boot);
}

// Until the crest map exists: the crest's screen records a pending clear, tells how many of its
// stages are solved, and opens the next one.
void BuildStageScene(Scene& scene) {
    ParameterContainer& parameters = MakeSceneParameters(scene);
    const PlainScreen screen = MakePlainScreen(scene, "Kenmora");

    StateMachine& flow = scene.CreateObject("StageFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    State& records = AddLoadRecordsState(flow, parameters, sources);
    State& place = records.Then(AddLoadPlaceState(flow, parameters, sources));
    State& show = place.Then(flow.AddState("Show"));
    Ref<ParameterContainer> p(&parameters);
    LoadGameMaster* master = sources.master;
    const PlainScreen s = screen;
    show.Add<fsm::Invoke>([p, master, s] {
        auto progress = p->Get(Param::ProgressData);
        const std::string name = p->Get(Param::KamonName);
        KamonData* data = progress->Find(name);
        const KamonMaster* crest = master->_GameMaster.GetValue()->Find(name);
        if (data == nullptr || crest == nullptr) {
            s.first->gameObject().SetActive(false);
            return;
        }
        if (p->Get(Param::IsStageClear)) {
            const auto stage = static_cast<std::size_t>(p->Get(Param::ClearStageId));
            if (stage < data->stageStates.size()) {
                data->stageStates[stage] = StageState::Complete;
            }
            if (data->kamonState == KamonState::Sealed) {
                data->kamonState = KamonState::Release;
            }
            if (std::none_of(data->stageStates.begin(), data->stageStates.end(),
                             [](StageState st) { return st == StageState::Incomplete; })) {
                data->kamonState = KamonState::Complete;
            }
            p->Set(Param::IsStageClear, false);
            p->Set(Param::ClearStageId, 0);
            ProgressData::SaveProgressData(*progress);
            // The clear is recorded: the place no longer carries it.
            PositionData place = *PositionData::LoadPositionData();
            place.isStageClear = false;
            place.clearStageId = 0;
            PositionData::SavePositionData(place);
        }
        const auto solved = std::count(data->stageStates.begin(), data->stageStates.end(), StageState::Complete);
        const std::string shortName = name.substr(0, 4);
        s.caption->SetText((data->kamonState == KamonState::Complete ? crest->kamonJpnName + "  " : shortName + "  ") +
                           std::to_string(solved) + " / " + std::to_string(data->stageStates.size()));
        const int next = NextStage(*data, *crest);
        s.first->gameObject().SetActive(next >= 0);
        if (next >= 0) {
            char label[32];
            std::snprintf(label, sizeof label, "%s-%02d", shortName.c_str(), next + 1);
            s.first->gameObject().GetComponentInChildren<Text>()->SetText(label);
            p->Set(Param::StageId, next);
        }
        s.second->gameObject().GetComponentInChildren<Text>()->SetText(Localize::Get("MSG_BACK"));
    });
    auto& play = show.Add<fsm::OnButtonClick>(*screen.first);
    play._NextState.Connect(AddGoToSceneState(flow, parameters, "Play", std::string(CO::PAZZLE_SCENE)));
    auto& back = show.Add<fsm::OnButtonClick>(*screen.second);
    back._NextState.Connect(AddGoToSceneState(flow, parameters, "Leave", std::string(CO::TITLE_SCENE)));
    flow.SetStartState(records);
}

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(std::string(CO::TITLE_SCENE), BuildTitleScene);
    engine.RegisterScene(std::string(CO::STAGE_SCENE), BuildStageScene);
    engine.RegisterScene(std::string(CO::PAZZLE_SCENE), BuildPazzleScene);
    engine.RegisterScene("Showcase", BuildShowcaseScene);
}

}  // namespace scenes
