// The crest map: the crest's 25 stage tiles, its name plate and the points. A touched tile starts
// its puzzle; a stage solved there is celebrated here on the way back: the picture, at the size the
// board had, moves to the middle, shines and lands on its tile, and when it was the crest's last
// stage the whole crest turns to its complete look and shows its name.

#include <string>
#include "shell/FocusOutline.h"
#include <vector>

#include "const/CO.h"
#include "crests/CheckInterstitialTurn.h"
#include "crests/CommonScript.h"
#include "crests/DisplayCompleateImage.h"
#include "crests/DoParticle.h"
#include "crests/InstantiateStageParts.h"
#include "crests/KamonClearStatusChange.h"
#include "crests/MapRules.h"
#include "crests/StageClearStatusChange.h"
#include "crests/StageKeys.h"
#include "crests/StageTimesView.h"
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
#include "engine/ui/HoverTrigger.h"
#include "engine/ui/OnButtonClick.h"
#include "engine/res/Resources.h"
#include "engine/tween/AuthoredTweens.h"
#include "engine/ui/Canvas.h"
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

// The layout, in units of the 1920x1080 canvas from its middle. The canvas grows with a wider
// screen: the map and its plate stay in the middle, the points, the reward key and Back go with the
// edges. The board holds the map, the solved picture and the lights in the coordinates the
// celebrations use (tile 0 at (-525, 465), 90 apart), drawn kBoardScale times as large: the map
// fills the height, a tile is 180 pixels at 1080 and 120 at 720, and the tiles start 108 units from
// a 16:9 screen's left edge and 90 from its top, so they meet on whole pixels at both.
constexpr float kBoardScale = 2;
constexpr Vec2 kBoardPosition{288, -570};
constexpr Vec2 kMapCentre{CO::STAGE_TILE_ORIGIN.x + 2 * CO::STAGE_TILE_SIZE, CO::STAGE_TILE_ORIGIN.y - 2 * CO::STAGE_TILE_SIZE};
constexpr float kMapBackSize = 5 * CO::STAGE_TILE_SIZE + 24;
constexpr float kFrameSize = kMapBackSize + 20;
// Right of the map, in board coordinates (a board unit is two canvas units): the name plate, the
// line under it and the share key; the crest's light ends on the plate.
constexpr Vec2 kPlatePosition{116, 375};
constexpr Vec2 kPlateSize{300, 66};
constexpr float kPlateFontSize = 32;
constexpr Vec2 kInfoPosition{kPlatePosition.x, kPlatePosition.y - 58};
constexpr Vec2 kInfoSize{300, 40};
constexpr float kInfoFontSize = 24;
// Under the line: the crest's best times added up.
constexpr Vec2 kTotalPosition{kInfoPosition.x, kInfoPosition.y - 36};
constexpr float kTotalFontSize = 22;
// A solved tile's best time, along its foot.
constexpr Vec2 kTileTimeSize{CO::STAGE_TILE_SIZE * 0.9f, CO::STAGE_TILE_SIZE * 0.26f};
constexpr float kTileTimeFontSize = CO::STAGE_TILE_SIZE * 0.18f;
constexpr float kCrestLightSize = 300;
constexpr Vec2 kSharePosition{kPlatePosition.x, kPlatePosition.y - 150};
constexpr float kShareSize = 75;
// The solved picture grows to the map's size over the map before it lands on its tile; its light
// reaches this far beyond it.
constexpr float kCenterSize = 5 * CO::STAGE_TILE_SIZE;
constexpr float kStageLightMargin = 85;
// Back, in the bottom right corner (from the corner), under the thumb.
constexpr Vec2 kBackPosition{-440, 130};
constexpr Vec2 kBackSize{300, 132};
const Color kFocusColor = colors::kVermilion;
// The lights are warm, so that they show on the paper as on the picture.
constexpr Color kLightColor = Color::Bytes(255, 196, 84);

constexpr float kExclamationSize = 110;
// A dark rim keeps the white "!" clear on a white tile.
constexpr float kExclamationRim = 5;
constexpr float kButtonFontSize = 44;
constexpr float kShareIconShare = 0.55f;
// The petals that fly from the plate: how many, how fast, how they fall and shrink.
ParticleSystem::Settings PetalSettings() {
    ParticleSystem::Settings petals;
    petals.maxParticles = 160;
    petals.rate = 70;
    petals.lifetime = 1.8f;
    petals.speedMin = 220;
    petals.speedMax = 560;
    petals.spread = 75;
    petals.gravity = -520;
    petals.sizeStart = 26;
    petals.sizeEnd = 10;
    return petals;
}
const ParticleSystem::Settings kPetals = PetalSettings();

// The durations of the celebrations, in seconds.
// A stage's clear repeats the picture the player has just seen: it is brief.
constexpr float kCenterSec = 0.15f;
constexpr float kLightSec = 0.25f;
constexpr float kFitSec = 0.4f;
constexpr float kCrestSec[6] = {0.6f, 0.5f, 1.2f, 0.35f, 0.5f, 0.8f};
// How long new petals keep coming after the plate springs.
constexpr float kPetalsSec = 0.9f;
// The plate springs up to kPlateSpring of its size and back.
constexpr float kPlateSpring = 1.12f;
constexpr float kPlateSpringUpSec = 0.16f;
constexpr float kPlateSpringDownSec = 0.24f;
// After a share, the map waits this long (the capture is written) before it takes keys again.
constexpr float kShareSettleSec = 0.1f;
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
    StageTimesView* times;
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
    // The stage's difficulty as stars along its foot, gold with a dark rim to read on light and dark
    // placeholders alike.
    Text& level = ui::MakeText(tile, "Level", {0, -CO::STAGE_TILE_SIZE * 0.375f}, {CO::STAGE_TILE_SIZE, CO::STAGE_TILE_SIZE * 0.15f},
                               "", CO::STAGE_TILE_SIZE * 0.14f, colors::kGold);
    level.SetAlignment(Text::Align::Center);
    level.SetOutline(colors::kInk, 1.2f);
    level.SetRaycastTarget(false);
    level.gameObject().SetActive(false);
    Engine::Build build;  // the controller wakes once its fields are set
    StagePartsController& controller = tile.AddComponent<StagePartsController>();
    controller._imageGoldObject = &gold.gameObject();
    controller._pointTextObject = &pointText.gameObject();
    controller._pointImageObject = &pointImage.gameObject();
    controller._levelTextObject = &level.gameObject();
    return tile;
}

// Over the tiles: a spot on each that sees the mouse, and the badge with a solved tile's best time.
void BuildTileTimes(MapObjects& o) {
    StageTimesView& times = o.board->AddComponent<StageTimesView>();
    times._stageParts = o.parts;
    times._TilesGroup = o.tiles;
    GameObject& spots = ui::MakeObject(*o.board, "TimeSpots", {0, 0}, {0, 0});
    for (GameObject* tile : o.parts) {
        Image& spot = ui::MakeImage(spots, "Spot", tile->rect().anchoredPosition(), tile->rect().sizeDelta(), Color::Clear());
        times._spots.push_back(&spot.gameObject().AddComponent<HoverTrigger>());
        spot.gameObject().SetActive(false);
    }
    Image& badge = ui::MakeImage(*o.board, "TileTime", {0, 0}, kTileTimeSize, colors::kInk.WithAlpha(0.8f), UiSprite("rounded"));
    badge.SetRaycastTarget(false);
    Text& badgeText = ui::MakeText(badge.gameObject(), "Text", {0, 0}, kTileTimeSize - Vec2{6, 2}, "", kTileTimeFontSize,
                                   colors::kPaper);
    badgeText.SetRaycastTarget(false);
    badgeText.SetShrinkToFit(true);
    times._badge = &badge.gameObject();
    times._badgeText = &badgeText;
    badge.gameObject().SetActive(false);
    o.times = &times;
}

// The board: the map's frame and backing, and its 25 tiles.
void BuildBoard(MapObjects& o) {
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
    BuildTileTimes(o);
}

// The name plate with the line under it, the petals that fly from it and the crest's light.
void BuildPlate(MapObjects& o) {
    Image& plate = ui::MakeImage(*o.board, "StageName", kPlatePosition, kPlateSize, CO::COLOR_RELEASE_KAMONNAME_BACK);
    plate.SetRaycastTarget(false);
    o.plate = &plate.gameObject();
    Text& plateText = ui::MakeText(*o.plate, "StageNameText", {0, 0}, kPlateSize - Vec2{24, 8}, "", kPlateFontSize, colors::kInk);
    plateText.SetRaycastTarget(false);
    plateText.SetShrinkToFit(true);  // a crest's name in some languages is longer than the plate
    o.plateText = &plateText.gameObject();
    o.plate->AddComponent<AuthoredTweens>();
    o.info = &ui::MakeText(*o.board, "Info", kInfoPosition, kInfoSize, "", kInfoFontSize, colors::kUmber);
    o.info->SetRaycastTarget(false);
    Text& total = ui::MakeText(*o.board, "TotalTime", kTotalPosition, kInfoSize, "", kTotalFontSize, colors::kUmber);
    total.SetRaycastTarget(false);
    o.times->_totalText = &total;

    // The petals that fly from the plate when the crest is complete.
    GameObject& particles = ui::MakeObject(*o.board, "Petals", kPlatePosition, {0, 0});
    ParticleSystem& petals = particles.AddComponent<ParticleSystem>();
    petals.SetColor(colors::kGold);
    ParticleSystem::Settings& settings = petals.settings();
    settings = kPetals;
    settings.colorEnd = colors::kVermilion.WithAlpha(0);
    settings.sprite = UiSprite("petal");
    o.particles = &particles;

    Image& crestLight = ui::MakeImage(*o.board, "KamonLight", {0, kPlatePosition.y}, {kCrestLightSize, kCrestLightSize},
                                      kLightColor.WithAlpha(0), UiSprite("light"));
    crestLight.SetRaycastTarget(false);
    o.crestLight = &crestLight.gameObject();
}

// The solved picture, over a backing of the map's colour, with its light over it.
void BuildSolvedPicture(MapObjects& o) {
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
}

// The back button, the share button under the plate, the points with the reward key, the "!" of a
// started stage, and the keys' focus.
void BuildButtons(MapObjects& o) {
    o.backButton = &ui::MakeButton(*o.canvas, "Back", kBackPosition, kBackSize, "", kButtonFontSize, colors::kIndigo,
                                   colors::kPaper);
    o.backButton->rect().SetAnchors({1, 0}, {1, 0});
    // Sharing a complete crest: a round button under the plate.
    Image& share = ui::MakeImage(*o.board, "Share", kSharePosition, {kShareSize, kShareSize}, colors::kVermilion, UiSprite("disc"));
    o.shareButton = &share.gameObject().AddComponent<Button>();
    const float icon = kShareSize * kShareIconShare;
    Image& shareIcon = ui::MakeImage(share.gameObject(), "Icon", {0, 0}, {icon, icon}, colors::kPaper, UiSprite("share"));
    shareIcon.SetRaycastTarget(false);
    shareIcon.gameObject().SetActive(false);
    share.gameObject().AddComponent<ShareImageController>()._imageAndroid = &shareIcon.gameObject();
    share.gameObject().SetActive(false);
    o.points = BuildPointViews(*o.canvas);
    o.reward = &BuildRewardButton(*o.canvas);
    // The "!" of a started stage stands larger, just above the tile's middle.
    Text& exclamation = *o.points.change->GetComponent<Text>();
    exclamation.SetFontSize(kExclamationSize);
    exclamation.SetOutline(colors::kInk, kExclamationRim);
    o.points.change->rect().SetPivot({0.5f, 0.2f});
    o.focus = &ui::MakeImage(*o.canvas, "Focus", {0, 0}, {0, 0}, kFocusColor, UiSprite("cursor"));
    o.focus->SetRaycastTarget(false);
    o.focus->gameObject().SetActive(false);
}

MapObjects BuildScreen(Scene& scene) {
    MapObjects o{};
    o.canvas = &ui::MakeCanvas(scene, "MainCanvas");
    o.canvas->GetComponent<CanvasScaler>()->SetMode(CanvasScaler::Mode::Expand);
    AddHoverOutline(*o.canvas);
    o.audio = &o.canvas->AddComponent<AudioSource>(MixerGroup::Effects);
    BuildScreenBackground(scene);
    o.common = &scene.CreateObject("Common").AddComponent<CommonScript>();
    o.common->LoadPlaceholders();
    BuildBoard(o);
    BuildPlate(o);
    BuildSolvedPicture(o);
    BuildButtons(o);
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
        const auto crests = master._GameMaster.GetValue();
        info->SetText(MapRules::ProgressLine(crests->NumberOf(name), crests->Find(name),
                                             parameters->Get(Param::ProgressData)->Find(name)));
    });
    StageTimesView* times = o.times;
    state.Add<fsm::Invoke>([parameters, times] {
        const std::string name = parameters->Get(Param::KamonName);
        times->Show(name, parameters->Get(Param::ProgressData)->Find(name));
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

// The sounds of the map.
struct MapSounds {
    std::shared_ptr<AudioClip> start;  // a stage starts
    std::shared_ptr<AudioClip> land;   // a solved picture lands on its tile
    std::shared_ptr<AudioClip> crest;  // the crest is complete
};

// The states the parts of the map's graph meet at.
struct MapStates {
    State* build = nullptr;     // the map as the progress has it
    State* pending = nullptr;   // what the place waits for
    State* picture = nullptr;   // a clear's celebration begins
    State* celebrate = nullptr; // the crest's celebration begins
    State* rebuild = nullptr;   // the map built again after a celebration
    State* idle = nullptr;      // the map takes touches and keys
};

// Start-up on the map: the records, this screen's adverts and tiles, the music and the place.
State& AddMapStart(Scene& scene, StateMachine& flow, const MapObjects& o, ParameterContainer& parameters,
                   const RecordSources& sources, const MapSounds& sounds, State*& first) {
    State& records = AddLoadRecordsState(flow, parameters, sources);
    first = &records;
    // This screen's adverts: the reward offer and the interstitial before a puzzle.
    auto& services = records.Add<InitPlatformServices>();
    services._PushReward.SetConstant(&o.reward->gameObject());
    BuildRewardFlow(scene, *o.reward, services._Output, parameters, o.points, o.audio);
    for (GameObject* tile : o.parts) {
        BuildTileGraph(*tile, o, parameters, sounds.start, services._Output);
    }
    records.Add<ControllAudio>()._SettingData.BindParameter(parameters, Param::SettingData);
    State& place = AddLoadPlaceState(flow, parameters, sources);
    records.Then(AddMusicState(flow, place));
    return place;
}

// The map as the progress has it, then what the place waits for: nothing, a clear to celebrate,
// a crest celebration not seen to its end, or a clear the progress already holds.
void AddMapBuild(StateMachine& flow, const MapObjects& o, ParameterContainer& parameters, const RecordSources& sources,
                 State& place, MapStates& states) {
    State& build = place.Then(flow.AddState("Build"));
    AddBuildMap(build, o, parameters, *sources.master);
    auto& points = build.Add<InitPointStatus>();
    points._ProgressData.BindParameter(parameters, Param::ProgressData);
    points._NowPointTextObject = o.points.now;
    Button* back = o.backButton;
    build.Add<fsm::Invoke>([back] { back->gameObject().GetComponentInChildren<Text>(true)->SetText(Localize::Get("MSG_BACK")); });
    states.build = &build;

    Ref<ParameterContainer> p(&parameters);
    State& pending = build.Then(flow.AddState("Pending"));
    auto& unseen = pending.Add<fsm::When>([p] {
        return MapRules::CelebrationUnseen(*p->Get(Param::ProgressData), p->Get(Param::KamonName),
                                           p->Get(Param::IsStageClear), p->Get(Param::IsKamonClear));
    });
    auto& nothingPending = pending.Add<fsm::WhenValue<bool>>(Flexible<bool>(parameters, Param::IsStageClear), false);
    auto& recorded = pending.Add<fsm::When>([p] {
        return MapRules::ClearAlreadyRecorded(*p->Get(Param::ProgressData), p->Get(Param::KamonName),
                                              p->Get(Param::IsStageClear), p->Get(Param::ClearStageId));
    });
    states.pending = &pending;
    states.picture = &pending.Then(flow.AddState("Picture"));
    states.celebrate = &flow.AddState("Celebrate");
    states.rebuild = &flow.AddState("Rebuild");
    states.idle = &flow.AddState("Idle");
    unseen._NextState.Connect(*states.celebrate);
    nothingPending._NextState.Connect(*states.idle);

    // A clear the progress already holds: the place only stops waiting for it.
    State& settled = flow.AddState("Settled");
    recorded._NextState.Connect(settled);
    settled.Add<SetParameter<bool>>(parameters, Param::IsStageClear, Flexible<bool>(false));
    settled.Add<SetParameter<int>>(parameters, Param::ClearStageId, Flexible<int>(0));
    BindToParameters(settled.Add<SavePositionData>(), parameters);
    settled.Then(*states.rebuild);
    AddBuildMap(*states.rebuild, o, parameters, *sources.master);
    states.rebuild->Then(*states.idle);
}

// A state that saves the clear, in one write with the place and the clear's count for the review
// question: leaving from here on keeps the clear exactly once and counts it once. A crest's clear
// also notes that its celebration is still to be seen.
State& AddSaveClear(StateMachine& flow, ParameterContainer& parameters, const char* name, ReminderReview::ClearState kind) {
    State& save = flow.AddState(name);
    save.Add<SaveTogether>();
    save.Add<SaveProgressData>()._ProgressData.BindParameter(parameters, Param::ProgressData);
    save.Add<SetParameter<std::string>>(parameters, Param::SceneName, Flexible<std::string>(std::string(CO::STAGE_SCENE)));
    save.Add<SetParameter<bool>>(parameters, Param::IsKamonClear, Flexible<bool>(kind == ReminderReview::ClearState::Kamon));
    BindToParameters(save.Add<SavePositionData>(), parameters);
    save.Add<CountReviewClear>()._ClearState = kind;
    return save;
}

// A stage's clear: the solved picture at the board's size, in the middle, shining, landing on its
// tile; the stage is recorded, then the crest, and both are saved before anything else is shown.
void AddStageCelebration(StateMachine& flow, const MapObjects& o, ParameterContainer& parameters,
                         const RecordSources& sources, const MapSounds& sounds, const MapStates& states) {
    State& picture = *states.picture;
    auto& shown = picture.Add<DisplayCompleateImage>();
    shown._KamonName.BindParameter(parameters, Param::KamonName);
    shown._StageId.BindParameter(parameters, Param::ClearStageId);
    shown._TileSize.BindParameter(parameters, Param::Tilesize);
    shown._compleate = o.compleate;
    shown._compleateImage = o.compleateImage;
    shown.common = o.common;
    GameObject* compleate = o.compleate;
    picture.Add<fsm::Invoke>([compleate] { compleate->SetActive(true); });
    State& center = picture.Then(flow.AddState("Center"));
    auto& toCenter = center.Add<TweenAnimeCompleateCenter>();
    toCenter._sec.SetConstant(kCenterSec);
    toCenter._target = o.compleate;
    toCenter._Size = kCenterSize;
    toCenter._Position = kMapCentre;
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
    AudioSource* audio = o.audio;
    const auto land = sounds.land;
    record.Add<fsm::Invoke>([audio, land] { audio->PlayOneShot(land); });
    auto& stageClear = record.Add<StageClearStatusChange>();
    stageClear._ClearStageId.BindParameter(parameters, Param::ClearStageId);
    stageClear._KamonName.BindParameter(parameters, Param::KamonName);
    stageClear._ProgressData.BindParameter(parameters, Param::ProgressData);
    AddBuildMap(record, o, parameters, *sources.master);
    record.Add<fsm::Invoke>([compleate] { compleate->SetActive(false); });
    State& crestCheck = record.Then(flow.AddState("RecordKamon"));
    auto& crestClear = crestCheck.Add<KamonClearStatusChange>();
    crestClear._KamonName.BindParameter(parameters, Param::KamonName);
    crestClear._ProgressData.BindParameter(parameters, Param::ProgressData);

    State& saveStage = AddSaveClear(flow, parameters, "SaveStage", ReminderReview::ClearState::Stage);
    State& saveCrest = AddSaveClear(flow, parameters, "SaveKamon", ReminderReview::ClearState::Kamon);
    crestClear._KamonNotClearState.Connect(saveStage);
    crestClear._KamonClearState.Connect(saveCrest);
    saveStage.Then(AddReview(flow, "ReviewStage", ReminderReview::ClearState::Stage, *states.idle));
    saveCrest.Then(*states.celebrate);
}

// The crest's celebration: overlays, background, name, plate and light, with petals and its sound;
// once seen, it is not shown again, and the review question may follow.
void AddCrestCelebration(StateMachine& flow, const MapObjects& o, ParameterContainer& parameters,
                         const RecordSources& sources, const MapSounds& sounds, const MapStates& states) {
    State& celebrate = *states.celebrate;
    AudioSource* audio = o.audio;
    const auto sound = sounds.crest;
    celebrate.Add<fsm::Invoke>([audio, sound] { audio->PlayOneShot(sound); });
    auto& crest = celebrate.Add<TweenAnimeKamonClear>();
    crest._GameMaster.Connect(sources.master->_GameMaster);
    crest._KamonName.BindParameter(parameters, Param::KamonName);
    Flexible<float>* secs[std::size(kCrestSec)] = {&crest._Sec1, &crest._Sec2, &crest._Sec3,
                                                   &crest._Sec4, &crest._Sec5, &crest._Sec6};
    for (std::size_t i = 0; i < std::size(kCrestSec); ++i) {
        secs[i]->SetConstant(kCrestSec[i]);
    }
    crest._imageGold = o.golds;
    crest._stagePartsBack = o.back;
    crest._stageName = o.plate;
    crest._stageNameText = o.plateText;
    crest._light = o.crestLight;
    crest._LightEndX = kPlatePosition.x;
    // The name is written: the plate springs up and the petals fly for a moment.
    State& plate = flow.AddState("Plate");
    crest._NextState.Connect(plate);
    auto& petals = plate.Add<DoParticle>();
    petals._target = o.particles;
    petals.kind = DoParticle::Particle::Play;
    auto& spring = plate.Add<TweenAnime>();
    spring._Id.SetConstant("Complete");
    spring._target = o.plate;
    GameObject* plateObject = o.plate;
    o.plate->GetComponent<AuthoredTweens>()->Add(
        "Complete",
        [plateObject](Sequence& s) {
            s.Append(Eased(ScaleTo(*plateObject, {kPlateSpring, kPlateSpring}, kPlateSpringUpSec), Ease::OutQuad));
            s.Append(Eased(ScaleTo(*plateObject, {1, 1}, kPlateSpringDownSec), Ease::InQuad));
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
    // The last petals land before anything else (the review question) is shown.
    State& falling = stop.Then(flow.AddState("PetalsFall"));
    State& celebrated = flow.AddState("Celebrated");
    falling.Add<fsm::Wait>(kPetals.lifetime)._NextState.Connect(celebrated);
    // Seen: a stop from here on does not show it again.
    celebrated.Add<SetParameter<bool>>(parameters, Param::IsKamonClear, Flexible<bool>(false));
    BindToParameters(celebrated.Add<SavePositionData>(), parameters);
    celebrated.Then(AddReview(flow, "ReviewKamon", ReminderReview::ClearState::Kamon, *states.rebuild));
}

// The map takes touches and keys: a tile starts its stage, a complete crest can be shared, the
// back button returns to the list of crests.
void AddMapIdle(StateMachine& flow, const MapObjects& o, ParameterContainer& parameters, const MapStates& states) {
    State& idle = *states.idle;
    const MapObjects objects = o;
    idle.Add<fsm::Invoke>([objects] { SetListening(objects, true); });
    Ref<ParameterContainer> p(&parameters);
    Button* shareButton = o.shareButton;
    idle.Add<fsm::Invoke>([shareButton, p] {
        shareButton->gameObject().SetActive(MapRules::Shareable(*p->Get(Param::ProgressData), p->Get(Param::KamonName)));
    });
    auto& keys = idle.Add<StageKeys>();
    keys._stageParts = o.parts;
    keys._Back = o.backButton;
    keys._Focus = o.focus;
    keys._TilesGroup = o.tiles;
    keys._StageId.BindParameter(parameters, Param::StageId);
    keys._Share = o.shareButton;
    keys._Reward = o.reward;
    keys._Times = o.times;
    o.times->_keys = &keys;
    auto& shared = idle.Add<fsm::OnButtonClick>(*o.shareButton);
    // The picture the share takes at the end of this frame is the crest and its plate: the share
    // button, Back, the points and the reward key are not in it, and come back after it.
    State& share = flow.AddState("Share");
    std::vector<GameObject*> chrome{&o.shareButton->gameObject(), &o.backButton->gameObject(), o.points.now,
                                    o.canvas->FindChild("PointIcon"), &o.reward->gameObject()};
    auto hidden = std::make_shared<std::vector<GameObject*>>();
    share.Add<fsm::Invoke>([chrome, hidden] {
        hidden->clear();
        for (GameObject* object : chrome) {
            if (object != nullptr && object->activeSelf()) {
                object->SetActive(false);
                hidden->push_back(object);
            }
        }
    });
    share.Add<ExecShare>();
    State& taken = flow.AddState("ShareTaken");
    share.Add<fsm::Wait>(kShareSettleSec)._NextState.Connect(taken);
    taken.Add<fsm::Invoke>([hidden] {
        for (GameObject* object : *hidden) {
            object->SetActive(true);
        }
        hidden->clear();
    });
    taken.Then(idle);
    shared._NextState.Connect(share);
    auto& leave = idle.Add<fsm::OnButtonClick>(*o.backButton);
    State& toList = AddGoToSceneState(flow, parameters, "Back", std::string(CO::TITLE_SCENE));
    toList.Add<fsm::Invoke>([objects] { SetListening(objects, false); });
    leave._NextState.Connect(toList);
}

}  // namespace

void BuildStageScene(Scene& scene) {
    ParameterContainer& parameters = MakeSceneParameters(scene);
    const MapObjects o = BuildScreen(scene);
    AudioSystem& audio = Engine::Current().audio();
    const MapSounds sounds{audio.Clip(Resources::FilePath("sounds/stage_start.ogg")),
                           audio.Clip(Resources::FilePath("sounds/solved.ogg")),
                           audio.Clip(Resources::FilePath("sounds/all_solved.ogg"))};
    StateMachine& flow = scene.CreateObject("StageFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    State* first = nullptr;
    State& place = AddMapStart(scene, flow, o, parameters, sources, sounds, first);
    MapStates states;
    AddMapBuild(flow, o, parameters, sources, place, states);
    AddStageCelebration(flow, o, parameters, sources, sounds, states);
    AddCrestCelebration(flow, o, parameters, sources, sounds, states);
    AddMapIdle(flow, o, parameters, states);
    flow.SetStartState(*first);
}

}  // namespace scenes
