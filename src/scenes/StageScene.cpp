// The crest map: the crest's 25 stage tiles, its name plate and the points. A touched tile starts
// its puzzle; a stage solved there is celebrated here on the way back: the picture, at the size the
// board had, moves to the middle, shines and lands on its tile, and when it was the crest's last
// stage the whole crest turns to its complete look and shows its name.

#include <string>
#include <vector>

#include "const/CO.h"
#include "crests/CheckInterstitialTurn.h"
#include "crests/CommonScript.h"
#include "crests/DisplayCompleateImage.h"
#include "crests/DoParticle.h"
#include "crests/InstantiateStageParts.h"
#include "crests/KamonClearStatusChange.h"
#include "crests/StageClearStatusChange.h"
#include "crests/StageKeys.h"
#include "crests/StagePartsController.h"
#include "crests/StagePositionChange.h"
#include "crests/StageStart.h"
#include "crests/TileParameters.h"
#include "crests/TweenAnime.h"
#include "crests/TweenAnimeCompleateCenter.h"
#include "crests/TweenAnimeCompleateFit.h"
#include "crests/TweenAnimeCompleateLight.h"
#include "crests/TweenAnimeKamonClear.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/ui/OnButtonClick.h"
#include "engine/res/Resources.h"
#include "engine/tween/AuthoredTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "frame/ControllAds.h"
#include "frame/InitPlatformServices.h"
#include "frame/InitPointStatus.h"
#include "records/Parameters.h"
#include "frame/SavePositionData.h"
#include "frame/SaveProgressData.h"
#include "frame/SaveTogether.h"
#include "scenes/GameScenes.h"
#include "scenes/PointViews.h"
#include "scenes/RewardFlow.h"
#include "scenes/ScreenBackground.h"
#include "scenes/SceneParameters.h"
#include "services/ExecShare.h"
#include "services/CountReviewClear.h"
#include "services/ReminderReview.h"
#include "services/ShareImageController.h"
#include "shell/ControllAudio.h"
#include "shell/Localize.h"
#include "shell/UiColors.h"
#include "shell/UiSprites.h"

namespace scenes {

using namespace engine;
using engine::fsm::Flexible;
using engine::fsm::ParameterContainer;
using engine::fsm::SetParameter;
using engine::fsm::State;
using engine::fsm::StateMachine;
namespace colors = ui_colors;

namespace {

// The layout, in units of the 1920x1080 canvas from its centre. The board holds the map, the solved
// picture and the lights in the coordinates the celebrations use (tile 0 at (-525, 465), the picture
// at (0, 0) and, when it shines, at (-115, 25), the crest's light ending at x 504 on the name plate),
// drawn larger by kBoardScale: the map sits upper left, the plate to the right.
// A tile is 108 pixels on a 1920x1080 screen and 72 on a 1280x720 one, so neighbouring tiles
// meet on whole pixels, without seams.
constexpr Vec2 kBoardPosition{30, -147};
constexpr float kBoardScale = 1.2f;
constexpr Vec2 kMapCentre{CO::STAGE_TILE_ORIGIN.x + 2 * CO::STAGE_TILE_SIZE, CO::STAGE_TILE_ORIGIN.y - 2 * CO::STAGE_TILE_SIZE};
constexpr float kMapBackSize = 5 * CO::STAGE_TILE_SIZE + 24;
constexpr float kFrameSize = kMapBackSize + 20;
constexpr Vec2 kPlatePosition{TweenAnimeKamonClear::kLightEndX, kMapCentre.y};
constexpr Vec2 kPlateSize{420, 96};
constexpr float kPlateFontSize = 50;
constexpr Vec2 kInfoPosition{kPlatePosition.x, kPlatePosition.y - 110};
constexpr Vec2 kInfoSize{420, 70};
constexpr float kCrestLightSize = 560;
// How far the stage light reaches beyond the picture on each side.
constexpr float kStageLightMargin = 170;
constexpr Vec2 kSharePosition{kPlatePosition.x, kPlatePosition.y - 230};
constexpr float kShareSize = 100;
// The reward button, under the points.
constexpr Vec2 kRewardPosition{740, 330};
constexpr Vec2 kBackPosition{-830, 470};
constexpr Vec2 kBackSize{200, 90};
const Color kFocusColor = colors::kVermilion;
// The lights are warm, so that they show on the paper as on the picture.
constexpr Color kLightColor = Color::Bytes(255, 196, 84);

constexpr float kExclamationSize = 110;

// The durations of the celebrations, in seconds.
constexpr float kCenterSec = 0.6f;
constexpr float kLightSec = 0.8f;
constexpr float kFitSec = 0.55f;
constexpr float kCrestSec[6] = {0.6f, 0.5f, 1.2f, 0.35f, 0.5f, 0.8f};
// How long new petals keep coming after the plate springs.
constexpr float kPetalsSec = 0.9f;
// The moment the "!" is seen before the puzzle opens.
constexpr float kStartPause = 0.3f;

struct MapObjects {
    GameObject* canvas;
    GameObject* board;
    GameObject* frame;
    GameObject* back;
    GameObject* tilesObject;
    CanvasGroup* tiles;
    std::vector<GameObject*> parts;
    std::vector<GameObject*> golds;
    GameObject* plate;
    GameObject* plateText;
    Text* info;
    GameObject* crestLight;
    GameObject* compleate;
    GameObject* compleateImage;
    GameObject* stageLight;
    GameObject* particles;
    Button* backButton;
    Button* shareButton;
    Button* reward;
    Image* focus;
    AudioSource* audio;
    CommonScript* common;
    PointViews points;
};

// One tile: its picture (which takes the touches and clips the overlay to its outline), the
// overlay, the points marks nothing shows, and its own container.
GameObject& BuildTile(GameObject& parent, int stage) {
    const Vec2 at{CO::STAGE_TILE_ORIGIN.x + CO::STAGE_TILE_SIZE * static_cast<float>(stage % CO::STAGE_WIDTH_BLOCK),
                  CO::STAGE_TILE_ORIGIN.y - CO::STAGE_TILE_SIZE * static_cast<float>(stage / CO::STAGE_WIDTH_BLOCK)};
    const Vec2 size{CO::STAGE_TILE_SIZE, CO::STAGE_TILE_SIZE};
    Image& picture = ui::MakeImage(parent, "Stage" + std::to_string(stage), at, size, Color::White());
    picture.SetPixelArt(true);
    GameObject& tile = picture.gameObject();
    tile.AddComponent<Mask>();
    Button& button = tile.AddComponent<Button>();
    Selectable::Colors tint;
    tint.pressed = Color::Bytes(200, 200, 200);
    button.SetColors(tint);
    tile.AddComponent<ParameterContainer>().Define(TileParam::StageId, stage);
    Image& gold = ui::MakeImage(tile, "Gold", {0, 0}, size, Color::Black());
    gold.SetRaycastTarget(false);
    Text& pointText = ui::MakeText(tile, "PointText", {0, -28}, {80, 30}, "", 24, colors::kInk);
    pointText.SetRaycastTarget(false);
    pointText.gameObject().SetActive(false);
    Image& pointImage = ui::MakeImage(tile, "PointImage", {-30, -28}, {24, 24}, colors::kGold, UiSprite("point"));
    pointImage.SetRaycastTarget(false);
    pointImage.gameObject().SetActive(false);
    Engine::Build build;  // the controller wakes once its fields are set
    StagePartsController& controller = tile.AddComponent<StagePartsController>();
    controller._imageGoldObject = &gold.gameObject();
    controller._pointTextObject = &pointText.gameObject();
    controller._pointImageObject = &pointImage.gameObject();
    return tile;
}

MapObjects BuildScreen(Scene& scene) {
    MapObjects o{};
    o.canvas = &ui::MakeCanvas(scene, "MainCanvas");
    o.audio = &o.canvas->AddComponent<AudioSource>(MixerGroup::Effects);
    BuildScreenBackground(scene);
    o.common = &scene.CreateObject("Common").AddComponent<CommonScript>();
    o.common->LoadPlaceholders();

    o.board = &ui::MakeObject(*o.canvas, "Board", kBoardPosition, {0, 0});
    o.board->rect().SetLocalScale({kBoardScale, kBoardScale});
    Image& frame = ui::MakeImage(*o.board, "StageWaku", kMapCentre, {kFrameSize, kFrameSize}, colors::kUmber);
    frame.SetRaycastTarget(false);
    o.frame = &frame.gameObject();
    o.frame->SetActive(false);
    Image& back = ui::MakeImage(*o.board, "StagePartsBack", kMapCentre, {kMapBackSize, kMapBackSize}, Color::White());
    back.SetRaycastTarget(false);
    o.back = &back.gameObject();
    o.tilesObject = &ui::MakeObject(*o.board, "StageParts", {0, 0}, {0, 0});
    o.tiles = &o.tilesObject->AddComponent<CanvasGroup>();
    o.tiles->SetBlocksRaycasts(false);
    for (int stage = 0; stage < CO::STAGE_WIDTH_BLOCK * CO::STAGE_HEIGHT_BLOCK; ++stage) {
        GameObject& tile = BuildTile(*o.tilesObject, stage);
        o.parts.push_back(&tile);
        o.golds.push_back(tile.FindChild("Gold"));
    }

    Image& plate = ui::MakeImage(*o.board, "StageName", kPlatePosition, kPlateSize, CO::COLOR_RELEASE_KAMONNAME_BACK);
    plate.SetRaycastTarget(false);
    o.plate = &plate.gameObject();
    Text& plateText = ui::MakeText(*o.plate, "StageNameText", {0, 0}, kPlateSize - Vec2{24, 8}, "", kPlateFontSize, colors::kInk);
    plateText.SetRaycastTarget(false);
    o.plateText = &plateText.gameObject();
    o.plate->AddComponent<AuthoredTweens>();
    o.info = &ui::MakeText(*o.board, "Info", kInfoPosition, kInfoSize, "", 40, colors::kUmber);
    o.info->SetRaycastTarget(false);

    // The petals that fly from the plate when the crest is complete.
    GameObject& particles = ui::MakeObject(*o.board, "Petals", kPlatePosition, {0, 0});
    ParticleSystem& petals = particles.AddComponent<ParticleSystem>();
    petals.SetColor(colors::kGold);
    ParticleSystem::Settings& settings = petals.settings();
    settings.maxParticles = 160;
    settings.rate = 70;
    settings.lifetime = 1.8f;
    settings.speedMin = 220;
    settings.speedMax = 560;
    settings.spread = 75;
    settings.gravity = -520;
    settings.sizeStart = 26;
    settings.sizeEnd = 10;
    settings.colorEnd = colors::kVermilion.WithAlpha(0);
    settings.sprite = UiSprite("petal");
    o.particles = &particles;

    Image& crestLight = ui::MakeImage(*o.board, "KamonLight", {0, kPlatePosition.y}, {kCrestLightSize, kCrestLightSize},
                                      kLightColor.WithAlpha(0), UiSprite("light"));
    crestLight.SetRaycastTarget(false);
    o.crestLight = &crestLight.gameObject();

    // The solved picture, over a backing of the map's colour, with its light over it.
    Image& compleate = ui::MakeImage(*o.board, "Compleate", {0, 0}, {0, 0}, Color::White());
    compleate.SetRaycastTarget(false);
    o.compleate = &compleate.gameObject();
    Image& picture = ui::MakeStretched(*o.compleate, "CompleateImage").AddComponent<Image>();
    picture.SetPixelArt(true);
    picture.SetRaycastTarget(false);
    o.compleateImage = &picture.gameObject();
    GameObject& stageLight = ui::MakeStretched(*o.compleate, "Light");
    stageLight.rect().Stretch(-kStageLightMargin, -kStageLightMargin, -kStageLightMargin, -kStageLightMargin);
    Image& stageLightImage = stageLight.AddComponent<Image>();
    stageLightImage.SetSprite(UiSprite("light"));
    stageLightImage.SetColor(kLightColor.WithAlpha(0));
    stageLightImage.SetRaycastTarget(false);
    o.stageLight = &stageLight;
    o.compleate->SetActive(false);

    o.backButton = &ui::MakeButton(*o.canvas, "Back", kBackPosition, kBackSize, "", 44, colors::kIndigo, colors::kPaper);
    // Sharing a complete crest: a round button under the plate.
    Image& share = ui::MakeImage(*o.board, "Share", kSharePosition, {kShareSize, kShareSize}, colors::kVermilion, UiSprite("disc"));
    o.shareButton = &share.gameObject().AddComponent<Button>();
    Image& shareIcon = ui::MakeImage(share.gameObject(), "Icon", {0, 0}, {kShareSize * 0.55f, kShareSize * 0.55f}, colors::kPaper, UiSprite("share"));
    shareIcon.SetRaycastTarget(false);
    shareIcon.gameObject().SetActive(false);
    share.gameObject().AddComponent<ShareImageController>()._imageAndroid = &shareIcon.gameObject();
    share.gameObject().SetActive(false);
    o.points = BuildPointViews(*o.canvas);
    o.reward = &BuildRewardButton(*o.canvas, kRewardPosition);
    // The "!" of a started stage stands larger, just above the tile's middle.
    Text& exclamation = *o.points.change->GetComponent<Text>();
    exclamation.SetFontSize(kExclamationSize);
    o.points.change->rect().SetPivot({0.5f, 0.2f});
    o.focus = &ui::MakeImage(*o.canvas, "Focus", {0, 0}, {0, 0}, kFocusColor, UiSprite("cursor"));
    o.focus->SetRaycastTarget(false);
    o.focus->gameObject().SetActive(false);
    return o;
}

// Whether the map takes touches and keys: only while nothing is being celebrated or started.
void SetListening(const MapObjects& o, bool listening) {
    o.tiles->SetBlocksRaycasts(listening);
    o.backButton->SetInteractable(listening);
    o.reward->SetInteractable(listening);
}

// A tile's own graph: a touch records the stage, shows the "!" and plays the start sound; the place
// is saved and, after a moment, the puzzle opens.
void BuildTileGraph(GameObject& tile, const MapObjects& o, ParameterContainer& scene,
                    const std::shared_ptr<AudioClip>& startSound, OutputSlotPlatformServices& services) {
    ParameterContainer& own = *tile.GetComponent<ParameterContainer>();
    StateMachine& graph = tile.AddComponent<StateMachine>();
    State& idle = graph.AddState("Idle");
    auto& touched = idle.Add<fsm::OnButtonClick>(*tile.GetComponent<Button>());
    State& touch = graph.AddState("Touch");
    const MapObjects objects = o;
    touch.Add<fsm::Invoke>([objects] { SetListening(objects, false); });
    auto& position = touch.Add<StagePositionChange>();
    position._StageId.BindParameter(own, TileParam::StageId);
    position._TouchObject = &tile;
    auto& start = touch.Add<StageStart>();
    start._AudioSource = o.audio;
    start._SeEnterStage = startSound;
    start._ChangePointTextObject = o.points.change;
    start._TouchPosition.BindParameter(scene, Param::TouchPosition);
    touched._NextState.Connect(touch);
    State& go = graph.AddState("StartPazzle");
    BindToParameters(go.Add<SavePositionData>(), scene);
    auto& paused = go.Add<fsm::Wait>(kStartPause);
    start._StartPazzle.Connect(go);
    State& open = graph.AddState("OpenPazzle");
    open.Add<fsm::LoadSceneStep>(Flexible<std::string>(std::string(CO::PAZZLE_SCENE)));
    // Now and then an interstitial advert first; however it ends, the puzzle opens.
    State& turn = graph.AddState("AdvertTurn");
    paused._NextState.Connect(turn);
    auto& check = turn.Add<CheckInterstitialTurn>();
    check._SkipState.Connect(open);
    State& advert = graph.AddState("Advert");
    check._ShowState.Connect(advert);
    auto& ads = advert.Add<ControllAds>();
    ads.kind = ControllAds::AdKind::NonRewardedx;
    ads._PlatformServices.Connect(services);
    for (fsm::StateLink* link : {&ads._NextState, &ads._BackState, &ads._FaildState}) {
        link->Connect(open);
    }
    graph.SetStartState(idle);
}

// The handler that builds the map, bound to the scene's parameters.
InstantiateStageParts& AddBuildMap(State& state, const MapObjects& o, ParameterContainer& p, LoadGameMaster& master) {
    auto& build = state.Add<InstantiateStageParts>();
    build._GameMaster.Connect(master._GameMaster);
    build._ProgressData.BindParameter(p, Param::ProgressData);
    build._KamonName.BindParameter(p, Param::KamonName);
    build._IsStageClear.BindParameter(p, Param::IsStageClear);
    build._stageParts = o.parts;
    build._stagePartsBack = o.back;
    build._stageName = o.plate;
    build._stageNameText = o.plateText;
    build._stageWaku = o.frame;
    build.common = o.common;
    // Under the plate: the crest's short name and how many of its stages to play are solved.
    Ref<ParameterContainer> parameters(&p);
    Text* info = o.info;
    state.Add<fsm::Invoke>([parameters, info, &master] {
        const std::string name = parameters->Get(Param::KamonName);
        const KamonMaster* crest = master._GameMaster.GetValue()->Find(name);
        const KamonData* data = parameters->Get(Param::ProgressData)->Find(name);
        if (crest == nullptr || data == nullptr) {
            info->SetText("");
            return;
        }
        int playable = 0, solved = 0;
        for (std::size_t i = 0; i < crest->stageKind.size() && i < data->stageStates.size(); ++i) {
            if (IsPlayable(crest->stageKind[i])) {
                ++playable;
                solved += data->stageStates[i] == StageState::Complete ? 1 : 0;
            }
        }
        info->SetText(utf8::FirstCharacters(name, 4) + "    " + std::to_string(solved) + " / " + std::to_string(playable));
    });
    return build;
}

// A state that counts the clear for the review question and goes on to next, asked or not.
State& AddReview(StateMachine& flow, const char* name, ReminderReview::ClearState kind, State& next) {
    State& state = flow.AddState(name);
    auto& review = state.Add<ReminderReview>();
    review._ClearState = kind;
    review._NextState.Connect(next);
    review._ReviewState.Connect(next);
    return state;
}

// Whether the pending clear is already in the progress: the progress was saved and the place was
// not, because the app stopped between the two. Nothing is recorded or celebrated twice.
bool ClearAlreadyRecorded(ParameterContainer& p) {
    if (!p.Get(Param::IsStageClear)) {
        return false;
    }
    const auto progress = p.Get(Param::ProgressData);
    const KamonData* data = progress->Find(p.Get(Param::KamonName));
    const int stage = p.Get(Param::ClearStageId);
    return data != nullptr && stage >= 0 && stage < static_cast<int>(data->stageStates.size()) &&
           data->stageStates[static_cast<std::size_t>(stage)] == StageState::Complete;
}

// Whether the place holds a crest's clear whose celebration was not seen to its end: the app
// stopped during it. The crest is complete in the progress, so only the celebration is left.
bool CelebrationUnseen(ParameterContainer& p) {
    if (p.Get(Param::IsStageClear) || !p.Get(Param::IsKamonClear)) {
        return false;
    }
    const KamonData* data = p.Get(Param::ProgressData)->Find(p.Get(Param::KamonName));
    return data != nullptr && data->kamonState == KamonState::Complete;
}

}  // namespace

void BuildStageScene(Scene& scene) {
    ParameterContainer& parameters = MakeSceneParameters(scene);
    const MapObjects o = BuildScreen(scene);
    AudioSystem& audio = Engine::Current().audio();
    const auto startSound = audio.Clip(Resources::FilePath("sounds/stage_start.wav"));
    const auto landSound = audio.Clip(Resources::FilePath("sounds/solved.wav"));
    const auto crestSound = audio.Clip(Resources::FilePath("sounds/all_solved.wav"));
    Ref<ParameterContainer> p(&parameters);

    StateMachine& flow = scene.CreateObject("StageFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    State& records = AddLoadRecordsState(flow, parameters, sources);
    // This screen's adverts: the reward offer and the interstitial before a puzzle.
    auto& services = records.Add<InitPlatformServices>();
    services._PushReward.SetConstant(&o.reward->gameObject());
    BuildRewardFlow(scene, *o.reward, services._Output, parameters, o.points, o.audio);
    for (GameObject* tile : o.parts) {
        BuildTileGraph(*tile, o, parameters, startSound, services._Output);
    }
    records.Add<ControllAudio>()._SettingData.BindParameter(parameters, Param::SettingData);
    State& place = AddLoadPlaceState(flow, parameters, sources);
    records.Then(AddMusicState(flow, place));

    // The map as the progress has it, the points, and the back button's caption.
    State& build = place.Then(flow.AddState("Build"));
    AddBuildMap(build, o, parameters, *sources.master);
    auto& points = build.Add<InitPointStatus>();
    points._ProgressData.BindParameter(parameters, Param::ProgressData);
    points._NowPointTextObject = o.points.now;
    const MapObjects objects = o;
    build.Add<fsm::Invoke>([objects] {
        objects.backButton->gameObject().GetComponentInChildren<Text>()->SetText(Localize::Get("MSG_BACK"));
    });

    // The place waiting on the map: nothing pending, a clear to celebrate, or a clear the progress
    // already holds.
    State& pending = build.Then(flow.AddState("Pending"));
    auto& unseen = pending.Add<fsm::When>([p] { return CelebrationUnseen(*p); });
    auto& nothingPending = pending.Add<fsm::WhenValue<bool>>(Flexible<bool>(parameters, Param::IsStageClear), false);
    auto& recorded = pending.Add<fsm::When>([p] { return ClearAlreadyRecorded(*p); });

    // The solved picture at the board's size, in the middle, shining, landing on its tile.
    State& picture = pending.Then(flow.AddState("Picture"));
    auto& shown = picture.Add<DisplayCompleateImage>();
    shown._KamonName.BindParameter(parameters, Param::KamonName);
    shown._StageId.BindParameter(parameters, Param::ClearStageId);
    shown._TileSize.BindParameter(parameters, Param::Tilesize);
    shown._compleate = o.compleate;
    shown._compleateImage = o.compleateImage;
    shown.common = o.common;
    picture.Add<fsm::Invoke>([objects] { objects.compleate->SetActive(true); });
    State& center = picture.Then(flow.AddState("Center"));
    auto& toCenter = center.Add<TweenAnimeCompleateCenter>();
    toCenter._sec.SetConstant(kCenterSec);
    toCenter._target = o.compleate;
    State& shine = flow.AddState("Light");
    toCenter._NextState.Connect(shine);
    auto& light = shine.Add<TweenAnimeCompleateLight>();
    light._sec.SetConstant(kLightSec);
    light._light = o.stageLight;
    State& fit = flow.AddState("Fit");
    light._NextState.Connect(fit);
    auto& toTile = fit.Add<TweenAnimeCompleateFit>();
    toTile._ClearStageId.BindParameter(parameters, Param::ClearStageId);
    toTile._sec.SetConstant(kFitSec);
    toTile._target = o.compleate;

    // The stage is recorded and the map shows it solved in place of the picture; then the crest.
    State& record = flow.AddState("RecordStage");
    toTile._NextState.Connect(record);
    record.Add<fsm::Invoke>([objects, landSound] { objects.audio->PlayOneShot(landSound); });
    auto& stageClear = record.Add<StageClearStatusChange>();
    stageClear._ClearStageId.BindParameter(parameters, Param::ClearStageId);
    stageClear._KamonName.BindParameter(parameters, Param::KamonName);
    stageClear._ProgressData.BindParameter(parameters, Param::ProgressData);
    AddBuildMap(record, o, parameters, *sources.master);
    record.Add<fsm::Invoke>([objects] { objects.compleate->SetActive(false); });
    State& crestCheck = record.Then(flow.AddState("RecordKamon"));
    auto& crestClear = crestCheck.Add<KamonClearStatusChange>();
    crestClear._KamonName.BindParameter(parameters, Param::KamonName);
    crestClear._ProgressData.BindParameter(parameters, Param::ProgressData);

    // Saved before anything else is shown, in one write with the clear's count for the review
    // question: leaving from here on keeps the clear exactly once and counts it once. A crest's
    // clear also notes that its celebration is still to be seen.
    auto addSave = [&](const char* name, ReminderReview::ClearState kind) -> State& {
        State& save = flow.AddState(name);
        save.Add<SaveTogether>();
        save.Add<SaveProgressData>()._ProgressData.BindParameter(parameters, Param::ProgressData);
        save.Add<SetParameter<std::string>>(parameters, Param::SceneName, Flexible<std::string>(std::string(CO::STAGE_SCENE)));
        save.Add<SetParameter<bool>>(parameters, Param::IsKamonClear,
                                     Flexible<bool>(kind == ReminderReview::ClearState::Kamon));
        BindToParameters(save.Add<SavePositionData>(), parameters);
        save.Add<CountReviewClear>()._ClearState = kind;
        return save;
    };
    State& saveStage = addSave("SaveStage", ReminderReview::ClearState::Stage);
    State& saveCrest = addSave("SaveKamon", ReminderReview::ClearState::Kamon);
    crestClear._KamonNotClearState.Connect(saveStage);
    crestClear._KamonClearState.Connect(saveCrest);

    State& idle = flow.AddState("Idle");
    saveStage.Then(AddReview(flow, "ReviewStage", ReminderReview::ClearState::Stage, idle));

    // The crest's celebration: overlays, background, name, plate and light, with petals and its sound.
    State& celebrate = saveCrest.Then(flow.AddState("Celebrate"));
    unseen._NextState.Connect(celebrate);
    celebrate.Add<fsm::Invoke>([objects, crestSound] { objects.audio->PlayOneShot(crestSound); });
    auto& crest = celebrate.Add<TweenAnimeKamonClear>();
    crest._GameMaster.Connect(sources.master->_GameMaster);
    crest._KamonName.BindParameter(parameters, Param::KamonName);
    Flexible<float>* secs[6] = {&crest._Sec1, &crest._Sec2, &crest._Sec3, &crest._Sec4, &crest._Sec5, &crest._Sec6};
    for (int i = 0; i < 6; ++i) {
        secs[i]->SetConstant(kCrestSec[i]);
    }
    crest._imageGold = o.golds;
    crest._stagePartsBack = o.back;
    crest._stageName = o.plate;
    crest._stageNameText = o.plateText;
    crest._light = o.crestLight;
    // The name is written: the plate springs up and the petals fly for a moment.
    State& plate = flow.AddState("Plate");
    crest._NextState.Connect(plate);
    auto& petals = plate.Add<DoParticle>();
    petals._target = o.particles;
    petals.kind = DoParticle::Particle::Play;
    auto& spring = plate.Add<TweenAnime>();
    spring._Id.SetConstant("Complete");
    spring._target = o.plate;
    // The plate springs up once the crest's name is written on it.
    GameObject* plateObject = o.plate;
    o.plate->GetComponent<AuthoredTweens>()->Add(
        "Complete",
        [plateObject](Sequence& s) {
            s.Append(Eased(ScaleTo(*plateObject, {1.12f, 1.12f}, 0.16f), Ease::OutQuad));
            s.Append(Eased(ScaleTo(*plateObject, {1, 1}, 0.24f), Ease::InQuad));
        },
        [&spring] { spring.OnEndAnime(); });
    State& settle = flow.AddState("Settle");
    spring._NextState.Connect(settle);
    auto& flying = settle.Add<fsm::Wait>(kPetalsSec);
    State& stop = flow.AddState("StopPetals");
    flying._NextState.Connect(stop);
    auto& stopPetals = stop.Add<DoParticle>();
    stopPetals._target = o.particles;
    stopPetals.kind = DoParticle::Particle::Stop;
    // Seen: a stop from here on does not show it again.
    State& celebrated = stop.Then(flow.AddState("Celebrated"));
    celebrated.Add<SetParameter<bool>>(parameters, Param::IsKamonClear, Flexible<bool>(false));
    BindToParameters(celebrated.Add<SavePositionData>(), parameters);
    State& rebuild = flow.AddState("Rebuild");
    celebrated.Then(AddReview(flow, "ReviewKamon", ReminderReview::ClearState::Kamon, rebuild));
    AddBuildMap(rebuild, o, parameters, *sources.master);
    rebuild.Then(idle);

    // A clear the progress already holds: the place only stops waiting for it.
    State& settled = flow.AddState("Settled");
    recorded._NextState.Connect(settled);
    settled.Add<SetParameter<bool>>(parameters, Param::IsStageClear, Flexible<bool>(false));
    settled.Add<SetParameter<int>>(parameters, Param::ClearStageId, Flexible<int>(0));
    BindToParameters(settled.Add<SavePositionData>(), parameters);
    settled.Then(rebuild);

    // The map takes touches and keys; the back button returns to the list of crests.
    nothingPending._NextState.Connect(idle);
    idle.Add<fsm::Invoke>([objects] { SetListening(objects, true); });
    // A complete crest can be shared from its map.
    Ref<ParameterContainer> shareParameters(&parameters);
    idle.Add<fsm::Invoke>([objects, shareParameters] {
        const auto progress = shareParameters->Get(Param::ProgressData);
        const KamonData* data = progress->Find(shareParameters->Get(Param::KamonName));
        objects.shareButton->gameObject().SetActive(data != nullptr && data->kamonState == KamonState::Complete);
    });
    auto& keys = idle.Add<StageKeys>();
    keys._stageParts = o.parts;
    keys._Back = o.backButton;
    keys._Focus = o.focus;
    keys._TilesGroup = o.tiles;
    keys._StageId.BindParameter(parameters, Param::StageId);
    keys._Share = o.shareButton;
    keys._Reward = o.reward;
    auto& shared = idle.Add<fsm::OnButtonClick>(*o.shareButton);
    // The button is not in the picture the share takes at the end of this frame.
    State& share = flow.AddState("Share");
    share.Add<fsm::Invoke>([objects] { objects.shareButton->gameObject().SetActive(false); });
    share.Add<ExecShare>();
    share.Add<fsm::Wait>(0.1f)._NextState.Connect(idle);
    shared._NextState.Connect(share);
    auto& leave = idle.Add<fsm::OnButtonClick>(*o.backButton);
    State& toList = AddGoToSceneState(flow, parameters, "Back", std::string(CO::TITLE_SCENE));
    toList.Add<fsm::Invoke>([objects] { SetListening(objects, false); });
    leave._NextState.Connect(toList);
    flow.SetStartState(records);
}

}  // namespace scenes
