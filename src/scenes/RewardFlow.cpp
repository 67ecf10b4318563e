/*
 * Builds the button that offers points for a rewarded advert, and the state machine that runs from
 * its press to the saved reward. The button is made first, since the flow takes it both as the
 * trigger to wait on and as the place the gain floats up from. The flow only wires states together
 * while the scene is built; the work happens later, as the machine moves between them. The states
 * share the ProgressData parameter, which is tested before the offer, raised by the reward and
 * then saved.
 */
#include "scenes/RewardFlow.h"

#include <string>

#include "const/CO.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/ui/OnButtonClick.h"
#include "engine/res/Resources.h"
#include "scenes/GameScenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "frame/ConfirmNetwork.h"
#include "frame/ConfirmReward.h"
#include "frame/ControllAds.h"
#include "records/Parameters.h"
#include "frame/RewardPointStatus.h"
#include "frame/SaveProgressData.h"
#include "frame/ToastController.h"
#include "shell/Localize.h"
#include "scenes/PointViews.h"
#include "shell/UiColors.h"
#include "shell/UiSprites.h"

namespace scenes {

using namespace engine;
using engine::fsm::State;
using engine::fsm::StateMachine;
namespace colors = ui_colors;

namespace {
// Under the points in the top right corner (from the corner), large enough for a finger.
constexpr Vec2 kButtonPosition{-220, -220};
constexpr Vec2 kButtonSize{260, 132};
constexpr float kMarkSize = 52;
}  // namespace

Button& BuildRewardButton(GameObject& parent) {
    Image& key = ui::MakeImage(parent, "RewardButton", kButtonPosition, kButtonSize, colors::kGold, UiSprite("rounded"));
    key.rect().SetAnchors({1, 1}, {1, 1});
    Button& button = key.gameObject().AddComponent<Button>();
    // Measured from the key's centre: the mark sits at -130 + 56 = -74 and reaches to -48, while
    // the amount's box starts at 30 - 70 = -40, which leaves 8 units between them.
    Image& mark = ui::MakeImage(key.gameObject(), "Play", {-kButtonSize.x / 2 + 56, 0}, {kMarkSize, kMarkSize}, colors::kInk,
                                UiSprite("play"));
    // The mark and the amount let presses through to the key, which carries the Button.
    mark.SetRaycastTarget(false);
    Text& amount = ui::MakeText(key.gameObject(), "Amount", {30, 0}, {140, 80}, "+" + std::to_string(CO::GET_REWARD_POINT),
                                48, colors::kInk);
    amount.SetRaycastTarget(false);
    ui::AddTouchArea(key.gameObject(), {kLeastTouch, kLeastTouch});
    // The flow below never activates the button, so showing it is left to other code.
    key.gameObject().SetActive(false);
    return button;
}

void BuildRewardFlow(Scene& scene, Button& button, OutputSlotPlatformServices& services,
                     fsm::ParameterContainer& parameters, const PointViews& points, AudioSource* audio) {
    StateMachine& graph = scene.CreateObject("RewardFlow").AddComponent<StateMachine>();
    State& idle = graph.AddState("Idle");
    auto& pressed = idle.Add<fsm::OnButtonClick>(button);
    // Points already full: an advert would earn nothing, so the player is told before it.
    State& check = graph.AddState("CheckFull");
    pressed._NextState.Connect(check);
    Ref<fsm::ParameterContainer> p(&parameters);
    // The progress is read when the check runs, not while the graph is built, so points gained
    // since then count.
    auto& full = check.Add<fsm::When>([p] { return p->Get(Param::ProgressData)->PointsFull(); });
    State& told = graph.AddState("PointsFull");
    full._NextState.Connect(told);
    // The toast object must carry a ToastController, as BuildToast gives it, and must outlive this
    // graph, which keeps the bare pointer.
    ToastController* toast = points.toast->GetComponent<ToastController>();
    told.Add<fsm::Invoke>([toast] { toast->Toast(Localize::Get("MSG_POINTS_FULL")); });
    told.Then(idle);
    State& offer = check.Then(graph.AddState("Offer"));
    auto& confirm = offer.Add<ConfirmReward>();
    confirm._BackState.Connect(idle);
    State& watch = graph.AddState("Watch");
    confirm._RewardState.Connect(watch);
    auto& ads = watch.Add<ControllAds>();
    ads.kind = ControllAds::AdKind::Rewarded;
    ads._PlatformServices.Connect(services);
    ads._BackState.Connect(idle);
    State& reward = graph.AddState("Reward");
    // This is the only way into Reward, so a cancelled or failed advert adds no points.
    ads._NextState.Connect(reward);
    auto& gain = reward.Add<RewardPointStatus>();
    gain._ProgressData.BindParameter(parameters, Param::ProgressData);
    gain._NowPointTextObject = points.now;
    gain._ChangePointTextObject = points.change;
    gain._TouchObject = &button.gameObject();
    gain._AudioSource = audio;
    gain._SePointUp = Engine::Current().audio().Clip(Resources::FilePath("sounds/point.ogg"));
    // Added after the gain and bound to the same parameter, so that the new total is what gets
    // saved.
    reward.Add<SaveProgressData>()._ProgressData.BindParameter(parameters, Param::ProgressData);
    reward.Then(idle);
    State& notice = graph.AddState("Notice");
    ads._FaildState.Connect(notice);
    notice.Add<ConfirmNetwork>()._BackState.Connect(idle);
    graph.SetStartState(idle);
}

}  // namespace scenes
