// The title scene: the start-up handlers, the records, the points bonuses and the resume of the
// stored place; the title's Start opens the collection of crests, whose cells unlock a crest and open
// its map.

#include <algorithm>

#include "const/CO.h"
#include "crests/CellParameters.h"
#include "crests/CellView.h"
#include "crests/CheckKamonLock.h"
#include "crests/CollectionKeys.h"
#include "crests/CommonScript.h"
#include "crests/CreateDemoKamonNames.h"
#include "crests/CrestPicture.h"
#include "crests/SetDemoKamonName.h"
#include "crests/TweenAlpha.h"
#include "crests/DisplayKamonIcons.h"
#include "crests/KamonPositionChange.h"
#include "crests/KamonPositionChange2.h"
#include "crests/KeepCollectionPlace.h"
#include "crests/RowCellView.h"
#include "crests/TweenInit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/ui/OnButtonClick.h"
#include "engine/res/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiBuilder.h"
#include "frame/ChangePointStatus.h"
#include "frame/ChangePointTextController.h"
#include "frame/InitPlatformServices.h"
#include "frame/InitPointStatus.h"
#include "frame/InitScreen.h"
#include "frame/LoadGameMaster.h"
#include "frame/NowPointTextController.h"
#include "records/Parameters.h"
#include "frame/ResumeStoredPlace.h"
#include "frame/SavePositionData.h"
#include "frame/SaveProgressData.h"
#include "frame/SaveTogether.h"
#include "frame/ToastController.h"
#include "scenes/GameScenes.h"
#include "services/InitPushManager.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Clock.h"
#include "services/AttStartup.h"
#include "scenes/PlainScreen.h"
#include "scenes/RewardFlow.h"
#include "scenes/PointViews.h"
#include "scenes/SceneParameters.h"
#include "shell/ControllAudio.h"
#include "shell/DisplayDialog.h"
#include "shell/FocusOutline.h"
#include "shell/InitLocalize.h"
#include "shell/Localize.h"
#include "shell/MenuKeys.h"
#include "shell/QuitQuestion.h"
#include "shell/StartAreaController.h"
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

// The layout of the collection, in units of the 1920x1080 canvas from its centre.
constexpr Vec2 kListPosition{0, -50};
constexpr float kListHeight = 860;
// Five crests to a row at 16:9 and narrower; a wider screen (its canvas grows with it) takes a crest
// more for each row's width it has over 16:9, up to seven.
constexpr int kFewestColumns = 5;
constexpr int kMostColumns = 7;
constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;
constexpr float kCellSize = 150;
constexpr float kPictureSize = 130;
constexpr float kPartSize = kPictureSize / 5;
// Back in the top left corner (from the corner).
constexpr Vec2 kBackPosition{200, -100};
constexpr Vec2 kBackSize{300, 132};
// The demo crest, left of the menu; its parts meet on whole pixels at 1920x1080 and at 1280x720.
constexpr Vec2 kDemoPosition{-555, -120};
constexpr float kDemoSize = 450;
constexpr float kDemoFade = 0.8f;
constexpr float kDemoHold = 2.6f;
constexpr float kDemoFirstWait = 0.1f;  // after the title's first frame
// The first crest, faint on the demo's disc while no crest is complete.
const Color kCalmCrestColor = colors::kInk.WithAlpha(0.14f);
// The title menu's third item, under Start and Settings.
constexpr Vec2 kAboutPosition{0, -416};
constexpr Vec2 kAboutSize{480, 132};
constexpr float kButtonFontSize = 44;
// How long the map waits after an unlock: the -30 pops in (0.2 s) and holds (0.5 s).
constexpr float kUnlockShownSec = 0.7f;

// The views a crest cell's graph talks to, shared by every cell.
struct CollectionViews {
    GameObject* nowPoints;
    GameObject* changePoints;
    ListView* list;
    AudioSource* audio;
    std::shared_ptr<AudioClip> unlockSound;
    ParameterContainer* parameters;
};

// A crest cell's own graph: a touch records the crest, the touch and the list's place, then the
// unlock check; an open crest saves the place and goes to its map, a declined one waits again.
void BuildCellGraph(GameObject& cell, Button& touch, const CollectionViews& views) {
    ParameterContainer& own = *cell.GetComponent<ParameterContainer>();
    ParameterContainer& scene = *views.parameters;
    StateMachine& graph = cell.AddComponent<StateMachine>();
    State& idle = graph.AddState("Idle");
    auto& touched = idle.Add<fsm::OnButtonClick>(touch);
    State& check = graph.AddState("Check");
    auto& position = check.Add<KamonPositionChange>();
    position._KamonName.BindParameter(own, CellParam::KamonName);
    position._TouchObject = &cell;
    check.Add<KamonPositionChange2>()._scroll = views.list;
    auto& lock = check.Add<CheckKamonLock>();
    lock._ProgressData.BindParameter(scene, Param::ProgressData);
    lock._ClickKamonName.BindParameter(scene, Param::ClickKamonName);
    lock._TouchPosition.BindParameter(scene, Param::TouchPosition);
    lock._NowPointTextObject = views.nowPoints;
    lock._ChangePointTextObject = views.changePoints;
    lock._AudioSource = views.audio;
    lock._SeUnlock = views.unlockSound;
    touched._NextState.Connect(check);
    auto addOpen = [&](const char* name) -> State& {
        State& open = graph.AddState(name);
        open.Add<SaveTogether>();
        open.Add<SaveProgressData>()._ProgressData.BindParameter(scene, Param::ProgressData);
        BindToParameters(open.Add<SavePositionData>(), scene);
        return open;
    };
    State& go = graph.AddState("Go");
    go.Add<fsm::LoadSceneStep>(Flexible<std::string>(scene, Param::SceneName));
    State& open = addOpen("Open");
    open.Then(go);
    lock._NextState.Connect(open);
    // A crest just unlocked is saved at once; its map opens once the floating -30 has been seen.
    State& unlocked = addOpen("Unlocked");
    State& shown = unlocked.Then(graph.AddState("Shown"));
    shown.Add<fsm::Wait>(kUnlockShownSec)._NextState.Connect(go);
    lock._UnlockedState.Connect(unlocked);
    lock._BackState.Connect(idle);
    graph.SetStartState(idle);
}

// One crest cell: its panel (a button), the crest picture of 25 parts with their overlays, the
// loading mark, and the lock with the price.
RowCellView& BuildCell(GameObject& row, int k, int columns, CommonScript& common, const CollectionViews& views) {
    const float x = (static_cast<float>(k) - static_cast<float>(columns - 1) / 2) * DisplayKamonIcons::kRowSize;
    Button& panel = ui::MakeButton(row, "Crest" + std::to_string(k), {x, 0}, {kCellSize, kCellSize}, "", 20,
                                   Color::White());
    GameObject& cell = panel.gameObject();
    cell.AddComponent<ParameterContainer>();
    GameObject& content = ui::MakeStretched(cell, "Container");

    GameObject& picture = ui::MakeObject(content, "Kamon", {0, 0}, {kPictureSize, kPictureSize});
    Image& back = picture.AddComponent<Image>();
    back.SetRaycastTarget(false);
    CanvasGroup& group = picture.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    std::vector<GameObject*> parts, golds;
    for (int stage = 0; stage < 25; ++stage) {
        const Vec2 at{(static_cast<float>(stage % 5) - 2) * kPartSize, (2 - static_cast<float>(stage / 5)) * kPartSize};
        Image& part = ui::MakeImage(picture, "Part" + std::to_string(stage), at, {kPartSize, kPartSize}, Color::White());
        part.SetPixelArt(true);
        part.SetRaycastTarget(false);
        part.gameObject().AddComponent<Mask>();
        Image& gold = ui::MakeImage(part.gameObject(), "Gold", {0, 0}, {kPartSize, kPartSize}, Color::Black());
        gold.SetRaycastTarget(false);
        parts.push_back(&part.gameObject());
        golds.push_back(&gold.gameObject());
    }
    Image& loading = ui::MakeImage(content, "Loading", {0, 0}, {36, 36}, Color::Black(), UiSprite("disc"));
    loading.SetRaycastTarget(false);
    Image& lockIcon = ui::MakeImage(content, "Lock", {0, 18}, {64, 64}, colors::kInk, UiSprite("lock"));
    lockIcon.SetRaycastTarget(false);
    Text& price = ui::MakeText(content, "Price", {12, -44}, {80, 44}, "", 34, colors::kInk);
    price.SetRaycastTarget(false);
    Image& coin = ui::MakeImage(content, "Coin", {-30, -44}, {30, 30}, colors::kGold, UiSprite("point"));
    coin.SetRaycastTarget(false);

    Engine::Build build;  // the cell wakes once every field is set
    RowCellView& view = cell.AddComponent<RowCellView>();
    view.container = &content;
    view.selectionPanel = cell.GetComponent<Image>();
    view.selectedColor = Color::Bytes(206, 214, 234);  // a pale indigo, under which the coin still shows
    view.kamonObject = &picture;
    view.kamonBack_Image = &back;
    view.kamonBack_Group = &group;
    view.kamonParts = parts;
    view._imageGold = golds;
    view.loadingObject = &loading.gameObject();
    view.loading_Image = &loading;
    view.lockObject = &lockIcon.gameObject();
    view.pointTextObject = &price.gameObject();
    view.pointText_text = &price;
    view.pointImageObject = &coin.gameObject();
    view.common = &common;
    panel.onClick().AddListener([&view] { view.OnSelected(); });
    BuildCellGraph(cell, panel, views);
    return view;
}

// How many crests a row of the collection holds on the screen the game starts on.
int CollectionColumns() {
    const Vec2 screen = Engine::Current().input().screenSize();
    const float width = screen.y > 0 ? std::max(kReferenceWidth, kReferenceHeight * screen.x / screen.y) : kReferenceWidth;
    const int more = static_cast<int>((width - kReferenceWidth) / DisplayKamonIcons::kRowSize);
    return std::clamp(kFewestColumns + more, kFewestColumns, kMostColumns);
}

Vec2 ListSize(int columns) { return {static_cast<float>(columns) * DisplayKamonIcons::kRowSize, kListHeight}; }

Template RowTemplate(CommonScript& common, const CollectionViews& views, int columns) {
    return {"Row", [&common, views, columns](GameObject& row) {
                row.rect().SetSizeDelta({ListSize(columns).x, DisplayKamonIcons::kRowSize});
                std::vector<RowCellView*> cells;
                for (int k = 0; k < columns; ++k) {
                    cells.push_back(&BuildCell(row, k, columns, common, views));
                }
                row.AddComponent<CellView>().rowCellViews = cells;
            }};
}

// What the title's graphs talk to.
struct TitleObjects {
    PlainScreen screen;
    GameObject* canvas;
    CommonScript* common;
    GameObject* demo;
    Image* calm;
    std::vector<Image*> demoParts;
    GameObject* collection;
    ListView* list;
    int columns;
    Button* back;
    Image* focus;
    Button* reward;
    Button* about;
    Text* reminder;
    PointViews points;
    CollectionViews views;
};

// The title's screen: the menu, the demo crest beside it, and the collection over it while open.
TitleObjects BuildTitleScreen(Scene& scene, ParameterContainer& parameters) {
    TitleObjects o{};
    o.screen = MakePlainScreen(scene, "Kenmora");
    o.screen.caption->SetText("家紋");
    GameObject& canvas = *scene.Find("MainCanvas");
    o.canvas = &canvas;
    canvas.AddComponent<AudioSource>(MixerGroup::Effects);
    o.common = &scene.CreateObject("Common").AddComponent<CommonScript>();
    o.common->LoadPlaceholders();

    // The demo beside the menu, under the collection: the completed crests one after another, or a
    // calm picture while none is complete.
    o.demo = &ui::MakeObject(canvas, "Demo", kDemoPosition, {kDemoSize, kDemoSize});
    CanvasGroup& demoGroup = o.demo->AddComponent<CanvasGroup>();
    demoGroup.SetAlpha(0);
    demoGroup.SetBlocksRaycasts(false);
    o.calm = &ui::MakeImage(*o.demo, "Calm", {0, 0}, {kDemoSize, kDemoSize}, colors::kPaperDark, UiSprite("disc"));
    o.calm->SetRaycastTarget(false);
    o.demoParts = MakeCrestPicture(*o.demo, kDemoSize, colors::kInk);

    // A reminder that fell due while no notification service could show it: one line under the
    // caption, the latest only.
    o.reminder = &ui::MakeText(canvas, "Reminder", {0, 22}, {1500, 56}, "", 34, colors::kUmber);
    o.reminder->SetRaycastTarget(false);
    o.reminder->gameObject().SetActive(false);

    o.collection = &ui::MakeStretched(canvas, "Collection");
    o.collection->AddComponent<Image>().SetColor(colors::kPaperDark);
    o.columns = CollectionColumns();
    GameObject& listObject = ui::MakeObject(*o.collection, "KamonList", kListPosition, ListSize(o.columns));
    listObject.AddComponent<Image>().SetColor(colors::kPaperDark);
    o.list = &listObject.AddComponent<ListView>();
    o.back = &ui::MakeButton(*o.collection, "Back", kBackPosition, kBackSize, "", kButtonFontSize, colors::kIndigo,
                             colors::kPaper);
    o.back->rect().SetAnchors({0, 1}, {0, 1});
    o.points = BuildPointViews(canvas);
    o.focus = &ui::MakeImage(*o.collection, "Focus", {0, 0}, {kCellSize, kCellSize}, colors::kVermilion, UiSprite("cursor"));
    o.focus->SetRaycastTarget(false);
    // The reward offer, under the points while the list is open.
    o.reward = &BuildRewardButton(*o.collection);
    o.collection->SetActive(false);
    // The menu's third item, under Start and Settings.
    o.about = &ui::MakeButton(canvas, "About", kAboutPosition, kAboutSize, "", kButtonFontSize, colors::kUmber,
                              colors::kPaper);

    AudioSystem& audio = Engine::Current().audio();
    o.views = {o.points.now, o.points.change, o.list, canvas.GetComponent<AudioSource>(),
               audio.Clip(Resources::FilePath("sounds/unlock.ogg")), &parameters};
    return o;
}

// A bonus state of machine and the state that saves what it granted.
State& AddBonus(StateMachine& machine, State& state, const char* saveName, const TitleObjects& o,
                ParameterContainer& parameters) {
    auto& grant = state.Add<ChangePointStatus>();
    grant._ProgressData.BindParameter(parameters, Param::ProgressData);
    grant._NowPointTextObject = o.points.now;
    grant._ChangePointTextObject = o.points.change;
    grant._ToastImageObject = o.points.toast;
    grant._TouchObject = o.points.touch;
    grant._AudioSource = o.views.audio;
    grant._SePointUp = Engine::Current().audio().Clip(Resources::FilePath("sounds/point.ogg"));
    State& save = machine.AddState(saveName);
    save.Add<SaveProgressData>()._ProgressData.BindParameter(parameters, Param::ProgressData);
    grant._SaveProgressState.Connect(save);
    return save;
}

// Start-up: the screen, language, services and tweens; the consent step; the records, the music
// and the place; the points and the bonuses of the day; then the stored place is resumed.
ResumeStoredPlace& AddTitleStart(Scene& scene, StateMachine& flow, const TitleObjects& o, ParameterContainer& parameters,
                                 const RecordSources& sources) {
    State& boot = flow.AddState("Boot");
    boot.Add<InitScreen>();
    boot.Add<InitLocalize>();
    auto& services = boot.Add<InitPlatformServices>();
    services._PushReward.SetConstant(&o.reward->gameObject());
    BuildRewardFlow(scene, *o.reward, services._Output, parameters, o.points, o.views.audio);
    boot.Add<TweenInit>();
    State& consent = flow.AddState("Consent");
    boot.Then(consent);
    State& records = AddLoadRecordsState(flow, parameters, sources);
    consent.Add<AttStartup>()._NextState.Connect(records);
    records.Add<ControllAudio>()._SettingData.BindParameter(parameters, Param::SettingData);
    State& place = AddLoadPlaceState(flow, parameters, sources);
    records.Then(AddMusicState(flow, place));

    // The bonuses are granted on every start, before the stored place is resumed.
    State& pointsShown = place.Then(flow.AddState("Points"));
    auto& showPoints = pointsShown.Add<InitPointStatus>();
    showPoints._ProgressData.BindParameter(parameters, Param::ProgressData);
    showPoints._NowPointTextObject = o.points.now;
    State& bonus = pointsShown.Then(flow.AddState("Bonus"));
    State& saveBonus = AddBonus(flow, bonus, "SaveBonus", o, parameters);

    State& resume = flow.AddState("Resume");
    bonus.Then(resume);
    saveBonus.Then(resume);
    auto& stored = resume.Add<ResumeStoredPlace>();
    stored._SceneName.Connect(sources.position->_SceneName);
    stored._KamonName.Connect(sources.position->_KamonName);
    stored._StageId.Connect(sources.position->_StageId);
    stored._GameMaster.Connect(sources.master->_GameMaster);
    State& load = flow.AddState("LoadStoredScene");
    load.Add<fsm::LoadSceneStep>(Flexible<std::string>(sources.position->_SceneName));
    stored._ResumeState.Connect(load);
    return stored;
}

// The title menu: Start opens the collection (the returned click), Settings and About their
// dialogs; while the player stays, a bonus that falls due (the next day begins) is granted at once.
fsm::OnButtonClick& AddTitleMenu(Scene& scene, StateMachine& flow, const TitleObjects& o, ParameterContainer& parameters,
                                 State& title) {
    // The menu's captions are written once, now that the language is chosen; the labels are found
    // now, while every button is shown.
    Text* startText = o.screen.first->gameObject().GetComponentInChildren<Text>(true);
    Text* settingText = o.screen.second->gameObject().GetComponentInChildren<Text>(true);
    Text* aboutText = o.about->gameObject().GetComponentInChildren<Text>(true);
    Ref<GameObject> menuArea(o.canvas);
    Ref<Button> aboutButton(o.about);
    Ref<GameObject> shown(o.collection);
    title.Add<fsm::Invoke>([menuArea, startText, settingText, aboutText, aboutButton, shown] {
        if (menuArea->GetComponent<StartAreaController>() == nullptr) {
            Engine::Build build;
            StartAreaController& captions = menuArea->AddComponent<StartAreaController>();
            captions._StartText = startText;
            captions._SettingText = settingText;
            captions._AboutText = aboutText;
        }
        aboutButton->gameObject().SetActive(true);
        shown->SetActive(false);
    });
    auto& menu = title.Add<MenuKeys>();
    menu._Start = o.screen.first;
    menu._Items = {o.screen.first, o.screen.second, o.about};
    menu._BackAction = [] { QuitQuestion::Ask(); };
    menu._Focus = &MakeFocusOutline(*o.canvas);
    menu._Focus->SetActive(false);
    auto& pressed = title.Add<fsm::OnButtonClick>(*o.screen.first);
    auto& openSettings = title.Add<fsm::OnButtonClick>(*o.screen.second);
    State& settingDialog = flow.AddState("Setting");
    auto& dialog = settingDialog.Add<DisplayDialog>();
    dialog._Dialog = DisplayDialog::Dialog::Setting;
    dialog._NextState.Connect(title);
    openSettings._NextState.Connect(settingDialog);
    auto& openAbout = title.Add<fsm::OnButtonClick>(*o.about);
    State& aboutDialog = flow.AddState("About");
    auto& showAbout = aboutDialog.Add<DisplayDialog>();
    showAbout._Dialog = DisplayDialog::Dialog::About;
    showAbout._NextState.Connect(title);
    openAbout._NextState.Connect(aboutDialog);

    GameObject& pointFlowObject = scene.CreateObject("PointFlow");
    StateMachine& pointFlow = pointFlowObject.AddComponent<StateMachine>();
    State& poll = pointFlow.AddState("Poll");
    AddBonus(pointFlow, poll, "Save", o, parameters).Then(poll);
    pointFlow.SetStartState(poll);
    pointFlowObject.SetActive(false);
    Ref<GameObject> polling(&pointFlowObject);
    title.Add<fsm::Invoke>([polling] { polling->SetActive(true); });
    return pressed;
}

// The demo's own graph, running while the title shows: a name, its crest fading in, a moment,
// fading out, the next name; a calm picture while no crest is complete.
void BuildDemoGraph(Scene& scene, const TitleObjects& o, ParameterContainer& parameters, State& title) {
    GameObject& demoFlowObject = scene.CreateObject("DemoFlow");
    ParameterContainer& demoParameters = demoFlowObject.AddComponent<ParameterContainer>();
    demoParameters.Define(Param::DemoIndex, 0);
    StateMachine& demoFlow = demoFlowObject.AddComponent<StateMachine>();
    auto& shuffled = demoFlow.AddCalculator<CreateDemoKamonNames>();
    shuffled._ProgressData.BindParameter(parameters, Param::ProgressData);
    State& nextCrest = demoFlow.AddState("Next");
    auto& pick = nextCrest.Add<SetDemoKamonName>();
    pick._DemoKamonNames.Connect(shuffled._DemoKamonName);
    pick._GetIndex.BindParameter(demoParameters, Param::DemoIndex);
    State& showCrest = demoFlow.AddState("Show");
    pick._LoopState.Connect(showCrest);
    showCrest.Add<SetParameter<int>>(demoParameters, Param::DemoIndex, Flexible<int>(pick._OutIndex));
    auto* picked = &pick._TargetKamonName;
    Ref<Image> calmImage(o.calm);
    const std::vector<Image*> demoParts = o.demoParts;
    CommonScript* common = o.common;
    showCrest.Add<fsm::Invoke>([picked, demoParts, calmImage, common] {
        ShowCrest(demoParts, *common, picked->GetValue());
        for (Image* part : demoParts) {
            part->SetColor(colors::kInk);
            part->gameObject().SetActive(true);
        }
        calmImage->gameObject().SetActive(false);
    });
    GameObject* demo = o.demo;
    auto addFade = [demo](State& state, float to) -> TweenAlpha& {
        auto& fade = state.Add<TweenAlpha>();
        fade._Target.SetConstant(demo);
        fade._EndValue.SetConstant(to);
        fade._Duration.SetConstant(kDemoFade);
        fade._Ease = Ease::OutQuad;
        return fade;
    };
    auto& fadeIn = addFade(showCrest, 1);
    State& holdCrest = demoFlow.AddState("Hold");
    fadeIn._NextState.Connect(holdCrest);
    auto& held = holdCrest.Add<fsm::Wait>(kDemoHold);
    State& hideCrest = demoFlow.AddState("Hide");
    held._NextState.Connect(hideCrest);
    addFade(hideCrest, 0)._NextState.Connect(nextCrest);
    // No crest is complete yet: the first crest of the game, faint on its disc, the picture the
    // player's first crest will fill.
    State& calmPicture = demoFlow.AddState("Calm");
    pick._NoLoopState.Connect(calmPicture);
    auto& master = demoFlow.AddCalculator<LoadGameMaster>();
    auto* crests = &master._GameMaster;
    calmPicture.Add<fsm::Invoke>([demoParts, calmImage, common, crests] {
        const auto all = crests->GetValue();
        if (!all->kamonMasters.empty()) {
            ShowCrest(demoParts, *common, all->kamonMasters.front().kamonName);
        }
        for (Image* part : demoParts) {
            part->SetColor(kCalmCrestColor);
            part->gameObject().SetActive(!all->kamonMasters.empty());
        }
        calmImage->gameObject().SetActive(true);
    });
    addFade(calmPicture, 1);
    // The title shows first; the crest, which fades in, is cut from the crest atlas a moment
    // later, so reading the atlas never holds back the title's first frame.
    State& begin = demoFlow.AddState("Begin");
    begin.Add<fsm::Wait>(kDemoFirstWait)._NextState.Connect(nextCrest);
    demoFlow.SetStartState(begin);
    demoFlowObject.SetActive(false);
    Ref<GameObject> demoRunning(&demoFlowObject);
    title.Add<fsm::Invoke>([demoRunning] { demoRunning->SetActive(true); });
}

// The collection: every crest, its keys, and back to the title, where the place names no crest (so
// a new start opens the title) while the crest stays in the parameters for the list's focus.
State& AddCollection(StateMachine& flow, const TitleObjects& o, ParameterContainer& parameters,
                     const RecordSources& sources, State& title) {
    State& open = flow.AddState("Collection");
    Ref<GameObject> shown(o.collection);
    Ref<Button> aboutButton(o.about);
    Text* backText = o.back->gameObject().GetComponentInChildren<Text>(true);
    open.Add<fsm::Invoke>([shown, aboutButton, backText] {
        ScreenShown(kCollectionScreen);
        shown->SetActive(true);
        aboutButton->gameObject().SetActive(false);  // the list covers the menu, which it sits above
        backText->SetText(Localize::Get("MSG_BACK"));
    });
    // The place is the list, so a quit from here comes back to it.
    open.Add<KeepCollectionPlace>()._GameMaster.Connect(sources.master->_GameMaster);
    BindToParameters(open.Add<SavePositionData>(), parameters);
    auto& icons = open.Add<DisplayKamonIcons>();
    icons.scroller = o.list;
    icons.cellViewTemplate = RowTemplate(*o.common, o.views, o.columns);
    icons.numberOfCellsPerRow = o.columns;
    icons._GameMaster.Connect(sources.master->_GameMaster);
    icons._ProgressData.BindParameter(parameters, Param::ProgressData);
    icons._ScrollPosition.BindParameter(parameters, Param::ScrollPosition);
    auto& keys = open.Add<CollectionKeys>();
    keys._List = &icons;
    keys._Focus = o.focus;
    keys._Back = o.back;
    keys._Reward = o.reward;
    keys._KamonName.BindParameter(parameters, Param::KamonName);
    auto& leave = open.Add<fsm::OnButtonClick>(*o.back);
    State& closeList = flow.AddState("CloseCollection");
    closeList.Add<SetParameter<std::string>>(parameters, Param::SceneName, Flexible<std::string>(std::string(CO::TITLE_SCENE)));
    auto& savePlace = closeList.Add<SavePositionData>();
    BindToParameters(savePlace, parameters);
    savePlace._KamonName.SetConstant(std::string());
    leave._NextState.Connect(closeList);
    closeList.Then(title);
    return open;
}

}  // namespace

void BuildTitleScene(Scene& scene) {
    ParameterContainer& parameters = MakeSceneParameters(scene);
    const TitleObjects o = BuildTitleScreen(scene, parameters);
    // The push registration, one for the run.
    scene.CreateObject("InitPushManager").AddComponent<InitPushManager>();
    scene.CreateObject("QuitQuestion").AddComponent<QuitQuestion>();
    StateMachine& flow = scene.CreateObject("TitleFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    // The flow starts at the first state, Boot.
    ResumeStoredPlace& stored = AddTitleStart(scene, flow, o, parameters, sources);
    State& title = flow.AddState("Title");
    title.Add<fsm::Invoke>([] { ScreenShown(std::string(CO::TITLE_SCENE)); });
    Ref<Text> reminder(o.reminder);
    title.Add<fsm::Invoke>([reminder] {
        if (auto missed = engine::StoredNotifications::TakeMissed(Clock::Current().Now())) {
            std::string line = missed->title + " — " + missed->text;
            std::replace(line.begin(), line.end(), '\n', ' ');
            reminder->SetText(line);
            reminder->gameObject().SetActive(true);
        }
    });
    auto& start = AddTitleMenu(scene, flow, o, parameters, title);
    BuildDemoGraph(scene, o, parameters, title);
    State& collection = AddCollection(flow, o, parameters, sources, title);
    start._NextState.Connect(collection);
    stored._TitleState.Connect(title);
    stored._CollectionState.Connect(collection);
}

}  // namespace scenes
