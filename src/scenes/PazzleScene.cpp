// The puzzle scene: the square of hints and grid in the middle, the cross key under the left
// thumb, the two-part action key and the back key under the right, the retire button in the
// corner, and the graphs that turn key presses into moves, repeats, painting and feedback.

#include "const/CO.h"
#include "records/Parameters.h"
#include "crests/CommonScript.h"
#include "crests/DisplayStageLabel.h"
#include "crests/DisplayStageLevel.h"
#include "frame/SaveTogether.h"
#include "puzzle/PlayClock.h"
#include "puzzle/RecordStageTime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/ui/OnButtonClick.h"
#include "engine/platform/Platform.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiBuilder.h"
#include "puzzle/ChangeTile.h"
#include "puzzle/ChangeTileLongClick.h"
#include "puzzle/CheckLongClick.h"
#include "puzzle/CrossKeyScript.h"
#include "puzzle/CursorController.h"
#include "puzzle/CursorParameters.h"
#include "puzzle/EnterKeyScript.h"
#include "puzzle/GetPaintChange.h"
#include "puzzle/GetTileState.h"
#include "puzzle/MoveCoursor.h"
#include "puzzle/Vibration.h"
#include "puzzle/FitToGrid.h"
#include "puzzle/GridLines.h"
#include "puzzle/ColStreakItem.h"
#include "puzzle/ColumnHintsAreaController.h"
#include "puzzle/HintProController.h"
#include "puzzle/RecordHintsAreaController.h"
#include "puzzle/RowStreakItem.h"
#include "puzzle/KeyboardKeys.h"
#include "puzzle/CheckPazzleExit.h"
#include "puzzle/CheckStageClear.h"
#include "puzzle/ClearPictureLook.h"
#include "puzzle/LoadPazzle.h"
#include "puzzle/LoadState.h"
#include "puzzle/PazzleAreaController.h"
#include "puzzle/StartPazzle.h"
#include "puzzle/TileController.h"
#include "puzzle/TilesAreaController.h"
#include "puzzle/CellMarks.h"
#include "puzzle/GridTouch.h"
#include "puzzle/PuzzleHelp.h"
#include "puzzle/Tutorial.h"
#include "puzzle/Loupe.h"
#include "scenes/GameScenes.h"
#include "scenes/PointViews.h"
#include "scenes/SceneParameters.h"
#include "services/ExecShare.h"
#include "services/ShareImageController.h"
#include "shell/ControllAudio.h"
#include "shell/FocusOutline.h"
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
using engine::fsm::When;
using Key = CursorController::CROSS_KEY_STATUS;
using Half = CursorController::ENTER_KEY_STATUS;
namespace colors = ui_colors;

namespace {

// The layout, in units of the 1920x1080 canvas, which grows to the screen's shape: the keys stay in
// the bottom corners under the thumbs, the square of hints and grid in the middle, and at 16:9 (and
// 4:3, which only adds height) every key keeps clear of the square by at least 50 units.
// The square of hints and grid is laid out in 620 units and shown half as large again.
constexpr float kAreaScale = 1.48f;
constexpr Vec2 kAreaPosition{24, -8};
// The cross key under the left thumb: a disc with an arrow on each side.
constexpr Vec2 kCrossKeyPosition{250, 300};
constexpr float kCrossKeySize = 440;
constexpr float kArrowOffset = 134;
constexpr float kArrowSize = 104;
// The action key under the right thumb (from the bottom right corner), fill above, cross below.
constexpr Vec2 kEnterKeyPosition{-250, 300};
constexpr Vec2 kEnterKeySize{320, 460};
constexpr float kEnterHalfOffset = 118;
constexpr Vec2 kEnterHalfSize{320, 224};
// The back key and the redo key side by side above the action key, the retire button and the
// stage's label in the top left corner, with its difficulty and the time under it.
constexpr Vec2 kBackButtonPosition{-335, 660};
constexpr Vec2 kRedoButtonPosition{-165, 660};
constexpr float kBackButtonSize = 150;
constexpr Vec2 kRetireButtonPosition{96, -96};
constexpr float kRetireButtonSize = 132;
constexpr Vec2 kLabelPosition{330, -96};
constexpr Vec2 kLabelSize{300, 80};
// The share button of the finished picture, in the top right corner across from the retire button.
constexpr Vec2 kShareButtonPosition{-96, -96};
constexpr float kShareButtonSize = 132;
// How long the finished picture stays before the map, unless the player holds it.
constexpr float kLookSeconds = 0.7f;
const Color kFlash = colors::kGold;
// The keys, dimmed while they take no input (after the clear).
constexpr float kKeysOffAlpha = 0.35f;
// The action key's marks, the label's type, a round key's icon and tints.
constexpr float kEnterMarkSize = 96;
constexpr float kCrossKeyAlpha = 0.88f;
constexpr float kLabelFontSize = 46;
constexpr float kLevelFontSize = 34;
constexpr float kTimeFontSize = 40;
// The card beside the finished picture: "Solved!", the time and "New best".
constexpr Vec2 kSolvedCardPosition{250, -408};
constexpr Vec2 kSolvedCardSize{440, 230};
constexpr float kSolvedFontSize = 64;
constexpr float kSolvedTimeFontSize = 40;
// The hint and check keys, top right, and what they say.
constexpr float kHelpButtonSize = 132;
constexpr Vec2 kHintButtonPosition{-256, -96};
constexpr Vec2 kCheckButtonPosition{-96, -96};
constexpr float kHelpFontSize = 30;
constexpr float kHelpCostFontSize = 24;
constexpr float kHelpTextSize = 34;
// The teaching's card, over the hint's card and a little taller, its keys and type.
constexpr Vec2 kTutorialCardPosition{250, -420};
constexpr Vec2 kTutorialCardSize{440, 260};
constexpr Vec2 kTutorialButtonSize{170, 60};
constexpr float kTutorialButtonMargin = 14;  // between the card's keys and its bottom edge
// What a key takes touches over, at least, however small it looks (kLeastTouch).
constexpr Vec2 kLeastTouchArea{kLeastTouch, kLeastTouch};
constexpr float kTutorialButtonFont = 28;
constexpr float kTutorialCountFont = 26;
constexpr float kTutorialTextSize = 29;
// The practice grid's "Solved!" stays this long before the title.
constexpr float kPracticeSolvedSeconds = 1.5f;
constexpr float kIconShare = 0.56f;
constexpr float kShareIconShare = 0.55f;
constexpr Color kPressedTint = Color::Bytes(170, 170, 170);
constexpr float kDisabledAlpha = 0.3f;
// The grid's lines, and the guide bars (a cell wide before the grid is sized) with their dark band
// behind the focused hints.
constexpr Color kGridLineColor = Color::Bytes(160, 150, 135);
constexpr float kGuideWidth = 20;
constexpr float kGuideAlpha = 0.12f;
constexpr float kGuideFocusLength = 220;
// The clear: the flash ripples this long before the picture fades in; after a share the button
// comes back once the picture is taken.
constexpr float kFlashSeconds = 0.7f;
constexpr float kShareSettleSeconds = 0.1f;

// A plain image covering a sprite of one colour: a 1x1 texture.
std::shared_ptr<const Sprite> Plain(Color color) {
    auto image = std::make_shared<PixelImage>(1, 1);
    image->SetPixel(0, 0, color);
    return std::make_shared<const Sprite>(Sprite{"plain", image, {0, 0, 1, 1}});
}

// How a cell is drawn, on the grid and in the loupe alike: paper, ink, or a cross over paper.
struct CellSprites {
    std::shared_ptr<const Sprite> nothing = Plain(colors::kPaper);
    std::shared_ptr<const Sprite> box = Plain(colors::kInk);
    std::shared_ptr<const Sprite> cross = UiSprite("tile_cross");
};

Template TileTemplate(const CellSprites& sprites) {
    return {"Tile", [nothing = sprites.nothing, box = sprites.box, cross = sprites.cross](GameObject& root) {
                Image& image = root.AddComponent<Image>();
                image.SetRaycastTarget(false);
                GameObject& anime = ui::MakeStretched(root, "Anime");
                Image& overlay = anime.AddComponent<Image>();
                overlay.SetColor(kFlash.WithAlpha(0));
                overlay.SetRaycastTarget(false);
                TileController& tile = root.AddComponent<TileController>();
                tile._animeObject = &anime;
                tile.nothingSprite = nothing;
                tile.boxSprite = box;
                tile.crossSprite = cross;
            }};
}

Template HintTemplate() {
    const auto strike = UiSprite("strike");
    return {"Hint", [strike](GameObject& root) {
                GameObject& number = ui::MakeStretched(root, "Number");
                Text& text = number.AddComponent<Text>();
                text.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
                text.SetRaycastTarget(false);
                GameObject& line = ui::MakeStretched(root, "Strike");
                line.rect().Stretch(2, 2, 2, 2);
                Image& image = line.AddComponent<Image>();
                image.SetSprite(strike);
                image.SetColor(colors::kVermilion.WithAlpha(0.85f));
                image.SetRaycastTarget(false);
                HintProController& hint = root.AddComponent<HintProController>();
                hint._hintNumberObject = &number;
                hint._strikethroughObject = &line;
            }};
}

template <class Item>
Template LineTemplate(const char* name, Template hint) {
    return {name, [hint](GameObject& root) {
                Image& flash = root.AddComponent<Image>();
                flash.SetColor(kFlash.WithAlpha(0));
                flash.SetRaycastTarget(false);
                root.AddComponent<Item>()._hintTemplate = hint;
            }};
}

// A key image: a plain part and a white mark tinted when it is pressed.
Image& KeyPart(GameObject& parent, const char* name, Vec2 at, Vec2 size, std::shared_ptr<const Sprite> sprite,
               float degrees = 0) {
    Image& image = ui::MakeImage(parent, name, at, size, Color::White(), std::move(sprite));
    image.SetRaycastTarget(false);
    image.rect().SetRotationZ(degrees);
    return image;
}

struct PuzzleObjects {
    CellSprites cells;
    GameObject* canvas;
    GameObject* area;
    GameObject* tiles;
    GameObject* rows;
    GameObject* columns;
    GameObject* complete;
    Image* picture;
    GridLines* grid;
    GameObject* cursor;
    GridTouch* touch;  // taps and drags on the cells
    Loupe* loupe;
    GameObject* crossKey;
    GameObject* enterKey;
    GameObject* keys;
    Button* back;
    Button* redo;
    Button* retire;
    Button* hint;   // the hint that explains
    Button* check;  // the mistake check
    PuzzleHelp* help;
    Tutorial* tutorial;  // the first-run teaching
    Text* label;
    Text* level;
    Text* time;
    GameObject* solved;  // the card that says the picture is solved
    Text* solvedTime;
    GameObject* newBest;
    GameObject* vibration;
    CommonScript* common;
    KeyboardKeys* keyboard;
    Button* share;
    Button* skip;
    GameObject* focus;
};

// The guide bars: a light band down the cursor's column and across its row, and a dark band behind
// the focused hint numbers, which the area clips to the hints.
void BuildGuideBars(GameObject& tiles) {
    GameObject& recordBar = tiles.AddChild("RecordBar");
    recordBar.rect().PlaceTopLeft({0, 0}, {kGuideWidth, CO::PAZZLE_AREA_SIZE});
    recordBar.AddComponent<Image>().SetColor(colors::kIndigo.WithAlpha(kGuideAlpha));
    GameObject& recordFocus = recordBar.AddChild("Focus");
    recordFocus.rect().SetAnchors({0, 1}, {1, 1});
    recordFocus.rect().SetPivot({0.5f, 0});
    recordFocus.rect().SetSizeDelta({0, kGuideFocusLength});
    recordFocus.AddComponent<Image>().SetColor(colors::kIndigo);
    GameObject& columnBar = tiles.AddChild("ColumnBar");
    columnBar.rect().PlaceTopLeft({0, 0}, {CO::PAZZLE_AREA_SIZE, kGuideWidth});
    columnBar.AddComponent<Image>().SetColor(colors::kIndigo.WithAlpha(kGuideAlpha));
    GameObject& columnFocus = columnBar.AddChild("Focus");
    columnFocus.rect().SetAnchors({0, 0}, {0, 1});
    columnFocus.rect().SetPivot({1, 0.5f});
    columnFocus.rect().SetSizeDelta({kGuideFocusLength, 0});
    columnFocus.AddComponent<Image>().SetColor(colors::kIndigo);
    for (GameObject* bar : {&recordBar, &columnBar, &recordFocus, &columnFocus}) {
        bar->GetComponent<Image>()->SetRaycastTarget(false);
    }
}

// The square of hints and grid: its own colour behind the hints, clipping what leaves it; the
// tiles with their grid lines, guide bars and cursor, the two hint areas, and the finished picture.
void BuildPuzzleArea(PuzzleObjects& o) {
    o.area = &ui::MakeObject(*o.canvas, "PazzleArea", kAreaPosition, {CO::PAZZLE_AREA_SIZE, CO::PAZZLE_AREA_SIZE});
    o.area->rect().SetLocalScale({kAreaScale, kAreaScale});
    o.area->AddComponent<Image>().SetColor(colors::kPaperDark);
    o.area->GetComponent<Image>()->SetRaycastTarget(false);
    o.area->AddComponent<Mask>();
    o.area->AddComponent<CanvasGroup>();

    o.tiles = &o.area->AddChild("TilesArea");
    o.tiles->rect().SetAnchors({1, 0}, {1, 0});
    o.tiles->rect().SetPivot({1, 0});
    o.tiles->AddComponent<CanvasGroup>();
    o.tiles->AddComponent<TilesAreaController>()._tileTemplate = TileTemplate(o.cells);
    GameObject& lines = ui::MakeStretched(*o.tiles, "GridLines");
    o.grid = &lines.AddComponent<GridLines>();
    o.grid->SetColor(kGridLineColor);
    o.grid->boldColor = colors::kUmber;
    BuildGuideBars(*o.tiles);

    o.cursor = &o.tiles->AddChild("Cursor");
    o.cursor->rect().PlaceTopLeft({0, 0}, {kGuideWidth, kGuideWidth});
    Image& frame = o.cursor->AddComponent<Image>();
    frame.SetSprite(UiSprite("cursor"));
    frame.SetColor(colors::kVermilion);
    frame.SetRaycastTarget(false);
    // The frame round the cell under the mouse, quieter than the cursor's.
    GameObject& hover = o.tiles->AddChild("HoverCell");
    hover.rect().SetAnchors({0, 1}, {0, 1});
    hover.rect().SetPivot({0, 1});
    Image& hoverFrame = hover.AddComponent<Image>();
    hoverFrame.SetSprite(UiSprite("cursor"));
    hoverFrame.SetColor(colors::kIndigo.WithAlpha(0.6f));
    hoverFrame.SetRaycastTarget(false);
    hover.SetActive(false);
    // Over the cells, the catcher of taps and drags on them.
    GameObject& touch = ui::MakeStretched(*o.tiles, "Touch");
    touch.AddComponent<Image>().SetColor(Color::Clear());
    o.touch = &touch.AddComponent<GridTouch>();
    o.touch->_tilesArea = o.tiles;

    const Template hint = HintTemplate();
    o.rows = &o.area->AddChild("RecordHintsArea");
    o.rows->rect().SetAnchors({0, 0}, {0, 0});
    o.rows->rect().SetPivot({0, 0});
    o.rows->AddComponent<CanvasGroup>();
    o.rows->AddComponent<RecordHintsAreaController>()._rowStreakTemplate = LineTemplate<RowStreakItem>("RowLine", hint);
    o.columns = &o.area->AddChild("ColumnHintsArea");
    o.columns->rect().SetAnchors({1, 1}, {1, 1});
    o.columns->rect().SetPivot({1, 1});
    o.columns->AddComponent<CanvasGroup>();
    o.columns->AddComponent<ColumnHintsAreaController>()._colStreakTemplate =
        LineTemplate<ColStreakItem>("ColLine", hint);

    // The finished picture, over the grid, seen once the puzzle is cleared.
    o.complete = &o.area->AddChild("CompleteArea");
    o.complete->rect().SetAnchors({1, 0}, {1, 0});
    o.complete->rect().SetPivot({1, 0});
    o.complete->AddComponent<CanvasGroup>().SetAlpha(0);
    o.complete->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    o.complete->AddComponent<Image>().SetColor(colors::kPaper);
    o.picture = &ui::MakeStretched(*o.complete, "Picture").AddComponent<Image>();
    o.picture->SetColor(colors::kInk);
    o.picture->SetPixelArt(true);
    o.picture->SetRaycastTarget(false);

    PazzleAreaController& area = o.area->AddComponent<PazzleAreaController>();
    area._completeArea = o.complete;
    area._recordHintsArea = o.rows;
    area._columnHintsArea = o.columns;
    area._tilesArea = o.tiles;
}

// A round key of the keys' group: a disc with an icon, anchored to a corner.
Button& IconButton(GameObject& keys, const char* name, Vec2 anchor, Vec2 at, float size, const char* icon) {
    Image& disc = ui::MakeImage(keys, name, at, {size, size}, colors::kIndigo, UiSprite("disc"));
    disc.rect().SetAnchors(anchor, anchor);
    Button& button = disc.gameObject().AddComponent<Button>();
    Selectable::Colors tint;
    tint.pressed = kPressedTint;
    tint.disabled = Color::White().WithAlpha(kDisabledAlpha);
    button.SetColors(tint);
    Image& mark = KeyPart(disc.gameObject(), "Icon", {0, 0}, {size * kIconShare, size * kIconShare}, UiSprite(icon));
    mark.SetColor(colors::kPaper);
    ui::AddTouchArea(disc.gameObject(), kLeastTouchArea);
    return button;
}

// A small text key on a card.
Button& CardButton(GameObject& card, const char* name, Vec2 at, const std::string& word) {
    Button& button = ui::MakeButton(card, name, at, kTutorialButtonSize, word, kTutorialButtonFont, colors::kPaper, colors::kInk);
    button.gameObject().GetComponentInChildren<Text>(true)->SetShrinkToFit(true);
    // Its touch area stays on the card, reaching up over the card's text rather than down past
    // the card's edge onto the cross key.
    if (GameObject* area = button.gameObject().FindChild("TouchArea")) {
        const float below = (area->rect().sizeDelta().y - kTutorialButtonSize.y) / 2 - kTutorialButtonMargin;
        area->rect().SetAnchoredPosition({0, std::max(below, 0.0f)});
    }
    return button;
}

// The first-run teaching: its card in the left column (over the hint's), with the step, what to do,
// Skip, and Got it for the last step; and an outline round the control of each step.
void BuildTutorial(PuzzleObjects& o, EnterKeyScript& enter) {
    Image& card = ui::MakeImage(*o.canvas, "TutorialCard", kTutorialCardPosition, kTutorialCardSize,
                                colors::kIndigo.WithAlpha(0.95f), UiSprite("rounded"));
    card.rect().SetAnchors({0, 1}, {0, 1});
    Tutorial& tutorial = o.canvas->AddComponent<Tutorial>();
    const Vec2 size = kTutorialCardSize;
    tutorial._count = &ui::MakeText(card.gameObject(), "Count", {-size.x / 2 + 70, size.y / 2 - 30}, {120, 40}, "",
                                    kTutorialCountFont, colors::kGold);
    tutorial._count->SetRaycastTarget(false);
    tutorial._text = &ui::MakeText(card.gameObject(), "Say", {0, 22}, {size.x - 40, size.y - 150}, "", kTutorialTextSize,
                                   colors::kPaper);
    tutorial._text->SetWrap(true);
    tutorial._text->SetShrinkToFit(true);
    tutorial._text->SetRaycastTarget(false);
    const float buttonY = -size.y / 2 + kTutorialButtonSize.y / 2 + kTutorialButtonMargin;
    tutorial._skip = &CardButton(card.gameObject(), "Skip", {size.x / 2 - kTutorialButtonSize.x / 2 - 16, buttonY},
                                 Localize::Get("MSG_TUTORIAL_SKIP"));
    tutorial._ok = &CardButton(card.gameObject(), "GotIt", {-size.x / 2 + kTutorialButtonSize.x / 2 + 16, buttonY},
                               Localize::Get("MSG_TUTORIAL_OK"));
    tutorial._card = &card.gameObject();
    tutorial._undo = o.back;
    tutorial._redo = o.redo;
    tutorial._hint = o.hint;
    tutorial._check = o.check;
    tutorial._keyboard = o.keyboard;
    tutorial._clock = o.time->gameObject().GetComponent<PlayClock>();
    tutorial._help = o.help;
    // Round the cross key, the fill half, the cross half, the grid (the mouse's cross), the whole
    // action key, the undo and redo keys, the hint and check keys and the column numbers (the grid
    // and the numbers lie inside the puzzle's area, which clips what lies beyond it).
    const std::pair<GameObject*, float> targets[] = {
        {o.crossKey, 24},        {&enter._spImage->gameObject(), 16}, {&enter._shImage->gameObject(), 16},
        {o.tiles, 0},            {o.enterKey, 24},                    {&o.back->gameObject(), 20},
        {&o.redo->gameObject(), 20}, {&o.hint->gameObject(), 20},     {&o.check->gameObject(), 20},
        {o.columns, 0}};
    for (const auto& [target, margin] : targets) {
        GameObject& outline = MakeFocusOutline(*target);
        outline.SetName("TutorialOutline");
        outline.rect().SetAnchors({0, 0}, {1, 1});
        outline.rect().SetSizeDelta({2 * margin, 2 * margin});
        outline.SetActive(false);
        tutorial._outlines.push_back(&outline);
    }
    card.gameObject().SetActive(false);
    o.tutorial = &tutorial;
}

// Whether the puzzle is the practice grid of "How to play".
bool IsPractice(const ParameterContainer& parameters) { return parameters.Get(Param::KamonName) == CO::PRACTICE_KAMON; }

// A round key with a word on it and under the word what it costs (the hint and the check keys, top
// right).
Button& WordButton(GameObject& keys, const char* name, Vec2 at, const std::string& word) {
    Button& button = IconButton(keys, name, {1, 1}, at, kHelpButtonSize, "undo");
    GameObject* icon = button.gameObject().FindChild("Icon");
    icon->SetActive(false);
    Text& label = ui::MakeText(button.gameObject(), "Word", {0, kHelpCostFontSize / 2}, {kHelpButtonSize - 16, kHelpFontSize + 8},
                               word, kHelpFontSize, colors::kPaper);
    label.SetShrinkToFit(true);
    label.SetRaycastTarget(false);
    Text& cost = ui::MakeText(button.gameObject(), "Cost", {0, -kHelpFontSize / 2 - 4}, {kHelpButtonSize - 30, kHelpCostFontSize + 6},
                              "", kHelpCostFontSize, colors::kPaper.WithAlpha(0.8f));
    cost.SetShrinkToFit(true);
    cost.SetRaycastTarget(false);
    return button;
}

// The cross key under the left thumb: a disc with an arrow on each side.
CrossKeyScript& BuildCrossKey(PuzzleObjects& o) {
    o.crossKey = &o.keys->AddChild("CrossKey");
    o.crossKey->rect().SetAnchors({0, 0}, {0, 0});
    o.crossKey->rect().SetAnchoredPosition(kCrossKeyPosition);
    o.crossKey->rect().SetSizeDelta({kCrossKeySize, kCrossKeySize});
    Image& pad = o.crossKey->AddComponent<Image>();
    pad.SetSprite(UiSprite("disc"));
    pad.SetColor(colors::kInk.WithAlpha(kCrossKeyAlpha));
    o.crossKey->AddComponent<ParameterContainer>().Define(CursorParam::CrossKeyState, Key::NONE);
    CrossKeyScript& cross = o.crossKey->AddComponent<CrossKeyScript>();
    const Vec2 arrow{kArrowSize, kArrowSize};
    cross._uImage = &KeyPart(*o.crossKey, "Up", {0, kArrowOffset}, arrow, UiSprite("arrow"));
    cross._rImage = &KeyPart(*o.crossKey, "Right", {kArrowOffset, 0}, arrow, UiSprite("arrow"), -90);
    cross._dImage = &KeyPart(*o.crossKey, "Down", {0, -kArrowOffset}, arrow, UiSprite("arrow"), 180);
    cross._lImage = &KeyPart(*o.crossKey, "Left", {-kArrowOffset, 0}, arrow, UiSprite("arrow"), 90);
    return cross;
}

// The action key under the right thumb: fill above, cross below.
EnterKeyScript& BuildEnterKey(PuzzleObjects& o) {
    o.enterKey = &o.keys->AddChild("EnterKey");
    o.enterKey->rect().SetAnchors({1, 0}, {1, 0});
    o.enterKey->rect().SetAnchoredPosition(kEnterKeyPosition);
    o.enterKey->rect().SetSizeDelta(kEnterKeySize);
    o.enterKey->AddComponent<Image>().SetColor(Color::Clear());
    o.enterKey->AddComponent<ParameterContainer>().Define(CursorParam::EnterKeyState, Half::NONE);
    EnterKeyScript& enter = o.enterKey->AddComponent<EnterKeyScript>();
    enter._spImage = &KeyPart(*o.enterKey, "Fill", {0, kEnterHalfOffset}, kEnterHalfSize, UiSprite("rounded"));
    enter._shImage = &KeyPart(*o.enterKey, "Cross", {0, -kEnterHalfOffset}, kEnterHalfSize, UiSprite("rounded"));
    const Vec2 markSize{kEnterMarkSize, kEnterMarkSize};
    KeyPart(enter._spImage->gameObject(), "Mark", {0, 0}, markSize, UiSprite("key_fill")).SetColor(colors::kInk);
    KeyPart(enter._shImage->gameObject(), "Mark", {0, 0}, markSize, UiSprite("key_cross")).SetColor(colors::kVermilion);
    return enter;
}

// A finger's down, drag, up and cancel on each of the two keys reach its touch handlers.
void BindKeyTouches(const PuzzleObjects& o) {
    for (GameObject* key : {o.crossKey, o.enterKey}) {
        KeyScript* script = key->GetComponent<KeyScript>();
        EventTrigger& trigger = key->AddComponent<EventTrigger>();
        trigger.onDown = [script](PointerEventData& d) { script->touch_began(d); };
        trigger.onDrag = [script](PointerEventData& d) { script->touch_move(d); };
        trigger.onUp = [script](PointerEventData& d) { script->touch_ended(d); };
        trigger.onCancel = [script](PointerEventData& d) { script->touch_canceled(d); };
    }
}

// The back and redo keys above the action key, the retire button in the top corner, the hint and
// check keys across from it.
void BuildRoundKeys(PuzzleObjects& o) {
    o.back = &IconButton(*o.keys, "BackButton", {1, 0}, kBackButtonPosition, kBackButtonSize, "undo");
    o.redo = &IconButton(*o.keys, "RedoButton", {1, 0}, kRedoButtonPosition, kBackButtonSize, "undo");
    o.redo->gameObject().FindChild("Icon")->rect().SetLocalScale({-1, 1});  // the undo arrow, mirrored
    o.redo->SetInteractable(false);
    o.retire = &IconButton(*o.keys, "RetireButton", {0, 1}, kRetireButtonPosition, kRetireButtonSize, "retire");
    o.hint = &WordButton(*o.keys, "HintButton", kHintButtonPosition, Localize::Get("MSG_HINT"));
    o.check = &WordButton(*o.keys, "CheckButton", kCheckButtonPosition, Localize::Get("MSG_CHECK"));
}

// The stage's label in the top left corner, its difficulty under it (gold with a dark rim like the
// map's) and the time under that.
void BuildStageLabel(PuzzleObjects& o) {
    o.label = &ui::MakeText(*o.canvas, "StageLabel", {0, 0}, kLabelSize, "", kLabelFontSize, colors::kInk, Text::Align::Left);
    o.label->SetShrinkToFit(true);  // a crest's name can be long
    o.label->rect().SetAnchors({0, 1}, {0, 1});
    o.label->rect().SetAnchoredPosition(kLabelPosition);
    o.level = &ui::MakeText(*o.canvas, "StageLevel", {0, 0}, kLabelSize, "", kLevelFontSize, colors::kGold, Text::Align::Left);
    o.level->SetOutline(colors::kInk, 1.5f);
    o.level->rect().SetAnchors({0, 1}, {0, 1});
    o.level->rect().SetAnchoredPosition(kLabelPosition + Vec2{0, -kLabelSize.y * 0.75f});
    o.level->SetRaycastTarget(false);
    o.time = &ui::MakeText(*o.canvas, "PlayTime", {0, 0}, kLabelSize, "0:00", kTimeFontSize, colors::kInk, Text::Align::Left);
    o.time->rect().SetAnchors({0, 1}, {0, 1});
    o.time->rect().SetAnchoredPosition(kLabelPosition + Vec2{0, -kLabelSize.y * 1.5f});
    o.time->SetRaycastTarget(false);
    o.time->gameObject().AddComponent<PlayClock>();
}

// The keyboard and a controller, on the keys they drive.
void BuildKeyboard(PuzzleObjects& o, CrossKeyScript& cross, EnterKeyScript& enter) {
    o.keyboard = &o.canvas->AddComponent<KeyboardKeys>();
    o.keyboard->crossKey = &cross;
    o.keyboard->enterKey = &enter;
    o.keyboard->backButton = o.back;
    o.keyboard->redoButton = o.redo;
    o.keyboard->escapeButton = o.retire;
    o.keyboard->hintButton = o.hint;
    o.keyboard->checkButton = o.check;
}

// What a hint or a check says, on a card where the Solved card shows at the clear, and the frames
// it puts round cells of the grid.
void BuildHelp(PuzzleObjects& o) {
    Image& card = ui::MakeImage(*o.canvas, "HelpCard", kSolvedCardPosition, kSolvedCardSize, colors::kInk.WithAlpha(0.85f),
                                UiSprite("rounded"));
    card.rect().SetAnchors({0, 1}, {0, 1});
    card.SetRaycastTarget(false);
    Text& said = ui::MakeText(card.gameObject(), "Said", {0, 0}, kSolvedCardSize - Vec2{40, 30}, "", kHelpTextSize,
                              colors::kPaper);
    said.SetWrap(true);
    said.SetShrinkToFit(true);
    said.SetRaycastTarget(false);
    card.gameObject().SetActive(false);
    const auto marks = [&o](const char* name) -> CellMarks& {
        GameObject& object = ui::MakeObject(*o.tiles, name, {0, 0}, {0, 0});
        object.rect().SetAnchors({0, 1}, {0, 1});
        object.rect().SetPivot({0, 1});
        CellMarks& cellMarks = object.AddComponent<CellMarks>();
        cellMarks.frameSprite = UiSprite("cursor");
        return cellMarks;
    };
    o.help = &o.canvas->AddComponent<PuzzleHelp>();
    o.help->_marks = &marks("HintMarks");
    o.help->_wrongMarks = &marks("WrongMarks");
    o.help->_card = &card.gameObject();
    o.help->_cardText = &said;
    o.help->_hintCost = o.hint->gameObject().FindChild("Cost")->GetComponent<Text>();
    o.help->_checkCost = o.check->gameObject().FindChild("Cost")->GetComponent<Text>();
}

// The keys, in a group that can stop taking input: the cross key, the two-part action key, the
// round keys, the stage's label, the keyboard that drives them, the help and the teaching.
void BuildKeys(PuzzleObjects& o) {
    o.keys = &ui::MakeStretched(*o.canvas, "Keys");
    o.keys->AddComponent<CanvasGroup>();
    CrossKeyScript& cross = BuildCrossKey(o);
    EnterKeyScript& enter = BuildEnterKey(o);
    BindKeyTouches(o);
    BuildRoundKeys(o);
    BuildStageLabel(o);
    BuildKeyboard(o, cross, enter);
    BuildHelp(o);
    BuildTutorial(o, enter);
}

// The cells under a finger, enlarged beside it: a rim of ink round the cells.
void BuildLoupe(PuzzleObjects& o) {
    Image& rim = ui::MakeImage(*o.canvas, "Loupe", {0, 0}, {0, 0}, colors::kInk, UiSprite("rounded"));
    rim.SetRaycastTarget(false);
    Loupe& loupe = rim.gameObject().AddComponent<Loupe>();
    const CellSprites& sprites = o.cells;
    loupe.nothingSprite = sprites.nothing;
    loupe.boxSprite = sprites.box;
    loupe.crossSprite = sprites.cross;
    loupe.markSprite = UiSprite("cursor");
    loupe.markColor = colors::kVermilion;
    loupe.Build();
    o.loupe = &loupe;
}

// Over everything once the picture is finished: a catcher that takes a tap anywhere on to the map,
// the share button, its focus outline and the toast that names the saved picture.
void BuildClearOverlay(PuzzleObjects& o) {
    GameObject& skip = ui::MakeStretched(*o.canvas, "Skip");
    skip.AddComponent<Image>().SetColor(Color::Clear());
    o.skip = &skip.AddComponent<Button>();
    skip.SetActive(false);
    Image& share = ui::MakeImage(*o.canvas, "ShareButton", kShareButtonPosition, {kShareButtonSize, kShareButtonSize},
                                 colors::kVermilion, UiSprite("disc"));
    share.rect().SetAnchors({1, 1}, {1, 1});
    o.share = &share.gameObject().AddComponent<Button>();
    const float icon = kShareButtonSize * kShareIconShare;
    Image& shareIcon = KeyPart(share.gameObject(), "Icon", {0, 0}, {icon, icon}, UiSprite("share"));
    shareIcon.SetColor(colors::kPaper);
    shareIcon.gameObject().SetActive(false);
    ui::AddTouchArea(share.gameObject(), kLeastTouchArea);
    share.gameObject().AddComponent<ShareImageController>()._imageAndroid = &shareIcon.gameObject();
    share.gameObject().SetActive(false);
    // The solved card in the free space between the time and the cross key, so the finished
    // picture stays whole.
    Image& card = ui::MakeImage(*o.canvas, "Solved", kSolvedCardPosition, kSolvedCardSize, colors::kInk.WithAlpha(0.85f),
                                UiSprite("rounded"));
    card.rect().SetAnchors({0, 1}, {0, 1});
    card.SetRaycastTarget(false);
    o.solved = &card.gameObject();
    GameObject& band = card.gameObject();
    ui::MakeText(band, "Title", {0, 45}, {kSolvedCardSize.x, 80}, Localize::Get("MSG_SOLVED"), kSolvedFontSize,
                 colors::kPaper, Text::Align::Center)
        .SetRaycastTarget(false);
    o.solvedTime = &ui::MakeText(band, "Time", {-100, -55}, {180, 56}, "", kSolvedTimeFontSize, colors::kPaper, Text::Align::Center);
    o.solvedTime->SetRaycastTarget(false);
    Text& best = ui::MakeText(band, "NewBest", {90, -55}, {220, 56}, Localize::Get("MSG_NEW_BEST"), kSolvedTimeFontSize,
                              colors::kGold, Text::Align::Center);
    best.SetRaycastTarget(false);
    best.SetShrinkToFit(true);
    o.newBest = &best.gameObject();
    o.solved->SetActive(false);
    o.focus = &MakeFocusOutline(*o.canvas);
    o.focus->SetName("ShareFocus");
    o.focus->SetActive(false);
    BuildToast(*o.canvas);
}

PuzzleObjects BuildScreen(Scene& scene) {
    PuzzleObjects o{};
    o.canvas = &ui::MakeCanvas(scene, "MainCanvas");
    o.canvas->GetComponent<CanvasScaler>()->SetMode(CanvasScaler::Mode::Expand);
    AddHoverOutline(*o.canvas);
    o.canvas->AddComponent<AudioSource>(MixerGroup::Effects);
    ui::MakeStretched(*o.canvas, "Background").AddComponent<Image>().SetColor(colors::kPaper);
    o.common = &scene.CreateObject("Common").AddComponent<CommonScript>();
    o.common->LoadPlaceholders();
    o.vibration = &scene.CreateObject("VibrationManager");
    o.vibration->AddComponent<Vibration>();

    BuildPuzzleArea(o);
    BuildKeys(o);
    BuildLoupe(o);
    BuildClearOverlay(o);
    return o;
}

// Lets the keys take input or not (while the retire question is open and after the clear).
void SetKeysListening(const PuzzleObjects& o, bool listening) {
    o.keys->GetComponent<CanvasGroup>()->SetBlocksRaycasts(listening);
    o.keyboard->SetListening(listening);
    o.touch->SetListening(listening);
    if (!listening) {
        o.crossKey->GetComponent<KeyScript>()->reset();
        o.enterKey->GetComponent<KeyScript>()->reset();
    }
}

// The cursor's graph: a direction held on the cross key moves once, again after 0.3 s, then every
// 0.07 s; while the action key is held, each cell the cursor enters takes the press's change.
void BuildCursorGraph(GameObject& cursorObject, ParameterContainer& cross) {
    ParameterContainer& p = cursorObject.AddComponent<ParameterContainer>();
    p.Define(CursorParam::PreCrossKeyState, Key::NONE);
    p.Define(CursorParam::PreTileStatus, Board::State::Nothing);
    p.Define(CursorParam::PostTileStatus, Board::State::Nothing);
    p.Define(CursorParam::IsPainting, false);
    StateMachine& graph = cursorObject.AddComponent<StateMachine>();
    const CursorController::FlexibleCrossKeyStatus direction(cross, CursorParam::CrossKeyState);

    State& wait = graph.AddState("Wait");
    auto& held = wait.Add<When>([direction] { return direction.Value() != Key::NONE; });
    auto addMove = [&](const char* name) -> State& {
        State& move = graph.AddState(name);
        move.Add<SetParameter<Key>>(p, CursorParam::PreCrossKeyState, direction);
        auto& step = move.Add<MoveCoursor>();
        step._CrossKeyState = direction;
        auto& paint = move.Add<ChangeTileLongClick>();
        paint._PreTileStatus.BindParameter(p, CursorParam::PreTileStatus);
        paint._PostTileStatus.BindParameter(p, CursorParam::PostTileStatus);
        paint._IsMove.BindParameter(p, CursorParam::IsPainting);
        return move;
    };
    auto addHold = [&](const char* name, float seconds) -> CheckLongClick& {
        State& hold = graph.AddState(name);
        auto& check = hold.Add<CheckLongClick>();
        check._Seconds.SetConstant(seconds);
        check._CrossKeyState = direction;
        check._PreCrossKeyState.BindParameter(p, CursorParam::PreCrossKeyState);
        check._BackState.Connect(wait);
        return check;
    };
    State& first = addMove("Move");
    State& repeat = addMove("Repeat");
    CheckLongClick& firstHold = addHold("FirstHold", 0.3f);
    CheckLongClick& nextHold = addHold("NextHold", 0.07f);
    held._NextState.Connect(first);
    first.Then(firstHold.state());
    firstHold._NextState.Connect(repeat);
    repeat.Then(nextHold.state());
    nextHold._NextState.Connect(repeat);
    graph.SetStartState(wait);
}

// The action key's graph, a second machine on the cursor: a press changes the cursor cell and
// starts painting with that change; sliding to the other half changes what painting does from the
// next cell on, without touching the cell under the cursor again; letting go ends it.
void BuildActionGraph(ParameterContainer& enter, GameObject& cursorObject) {
    ParameterContainer& cursor = *cursorObject.GetComponent<ParameterContainer>();
    ParameterContainer& own = cursor;
    own.Define(CursorParam::PressedHalf, Half::NONE);
    StateMachine& graph = cursorObject.AddComponent<StateMachine>();
    const CursorController::FlexibleEnterKeyStatus half(enter, CursorParam::EnterKeyState);
    const CursorController::FlexibleEnterKeyStatus pressed(own, CursorParam::PressedHalf);
    GetTileState& tile = graph.AddCalculator<GetTileState>(*cursorObject.GetComponent<CursorController>());
    tile._EnterKeyState = half;
    GetPaintChange& paint = graph.AddCalculator<GetPaintChange>();
    paint._PreTileStatus.BindParameter(cursor, CursorParam::PreTileStatus);
    paint._EnterKeyState = half;

    State& idle = graph.AddState("Idle");
    auto& down = idle.Add<When>([half] { return half.Value() != Half::NONE; });
    State& press = graph.AddState("Press");
    press.Add<SetParameter<Half>>(own, CursorParam::PressedHalf, half);
    press.Add<SetParameter<Board::State>>(cursor, CursorParam::PreTileStatus, Flexible<Board::State>(tile._PreTileStatus));
    press.Add<SetParameter<Board::State>>(cursor, CursorParam::PostTileStatus, Flexible<Board::State>(tile._PostTileStatus));
    press.Add<SetParameter<bool>>(cursor, CursorParam::IsPainting, Flexible<bool>(true));
    auto& change = press.Add<ChangeTile>();
    change._PostTileStatus.BindParameter(cursor, CursorParam::PostTileStatus);
    State& hold = press.Then(graph.AddState("Held"));
    // The band across the middle of the key acts on nothing, so a thumb passing through it on its
    // way to the other half is still painting; only letting go ends the press.
    Ref<KeyScript> key(enter.gameObject().GetComponent<KeyScript>());
    auto& up = hold.Add<When>([half, key] { return half.Value() == Half::NONE && !(key && key->held()); });
    auto& slid = hold.Add<When>([half, pressed] { return half.Value() != Half::NONE && half.Value() != pressed.Value(); });
    State& slide = graph.AddState("Slide");
    slide.Add<SetParameter<Half>>(own, CursorParam::PressedHalf, half);
    slide.Add<SetParameter<Board::State>>(cursor, CursorParam::PostTileStatus, Flexible<Board::State>(paint._PostTileStatus));
    slide.Then(hold);
    State& release = graph.AddState("Release");
    release.Add<SetParameter<bool>>(cursor, CursorParam::IsPainting, Flexible<bool>(false));
    release.Then(idle);
    down._NextState.Connect(press);
    up._NextState.Connect(release);
    slid._NextState.Connect(slide);
    graph.SetStartState(idle);
}

// The cursor and its two graphs, on the cursor's object.
void BuildCursor(const PuzzleObjects& o) {
    CursorController& cursor = o.cursor->AddComponent<CursorController>();
    cursor._recordBar = o.tiles->FindChild("RecordBar");
    cursor._columnBar = o.tiles->FindChild("ColumnBar");
    cursor._recordHintsArea = o.rows;
    cursor._columnHintsArea = o.columns;
    cursor._vibrationManager = o.vibration;
    cursor._se = o.canvas->GetComponent<AudioSource>();
    cursor._blockedSe = Engine::Current().audio().Clip(Resources::FilePath("sounds/blocked.ogg"));
    BuildCursorGraph(*o.cursor, *o.crossKey->GetComponent<ParameterContainer>());
    BuildActionGraph(*o.enterKey->GetComponent<ParameterContainer>(), *o.cursor);
    o.touch->_cursor = &cursor;
    o.help->_cursor = &cursor;
    o.tutorial->_cursor = &cursor;
    o.touch->_loupe = o.loupe;
    o.touch->_hover = o.tiles->FindChild("HoverCell");
}

// The label's own graph: the stage of the stored place, read once by the flow's loader.
void BuildLabelGraph(const PuzzleObjects& o, const RecordSources& sources) {
    StateMachine& labelGraph = o.label->gameObject().AddComponent<StateMachine>();
    State& showLabel = labelGraph.AddState("Show");
    auto& label = showLabel.Add<DisplayStageLabel>();
    label._KamonName.Connect(sources.position->_KamonName);
    label._StageId.Connect(sources.position->_StageId);
    label._GameMaster.Connect(sources.master->_GameMaster);
    label._ProgressData.Connect(sources.merge->_MergedProgressData);
    auto& level = showLabel.Add<DisplayStageLevel>();
    level._KamonName.Connect(sources.position->_KamonName);
    level._StageId.Connect(sources.position->_StageId);
    level._GameMaster.Connect(sources.master->_GameMaster);
    level._levelText = &o.level->gameObject();
    labelGraph.SetStartState(showLabel);
}

// Start-up of the puzzle: the records, the place, the settings and music; the stage is loaded (a
// stage that cannot be built sends the player to the title, and the place stored on the way keeps
// the title from sending them back) and started, with the finished picture and grid lines fitted.
// Returns the loader, whose game the play states share.
LoadPazzle& AddPuzzleStart(StateMachine& flow, const PuzzleObjects& o, ParameterContainer& parameters,
                           const RecordSources& sources, State*& started) {
    State& records = AddLoadRecordsState(flow, parameters, sources);
    State& place = records.Then(AddLoadPlaceState(flow, parameters, sources));
    State& apply = place.Then(flow.AddState("ApplySettings"));
    apply.Add<ControllAudio>()._SettingData.BindParameter(parameters, Param::SettingData);

    State& build = flow.AddState("Build");
    apply.Then(AddMusicState(flow, build));
    auto& load = build.Add<LoadPazzle>();
    load._KamonName.BindParameter(parameters, Param::KamonName);
    load._StageId.BindParameter(parameters, Param::StageId);
    load._GameMaster.Connect(sources.master->_GameMaster);
    load._SettingData.BindParameter(parameters, Param::SettingData);
    load._FailedState.Connect(AddGoToSceneState(flow, parameters, "ToTitle", std::string(CO::TITLE_SCENE)));

    State& start = build.Then(flow.AddState("Start"));
    auto& startPazzle = start.Add<StartPazzle>();
    startPazzle._Input.Connect(load._Output);
    startPazzle._RecordHintsArea = o.rows;
    startPazzle._ColumnHintsArea = o.columns;
    startPazzle._Cursor = o.cursor;
    startPazzle._PazzleArea = o.area;
    startPazzle._TilesArea = o.tiles;
    startPazzle._BackButton = &o.back->gameObject();
    startPazzle._RedoButton = &o.redo->gameObject();
    startPazzle._MainCanvas = o.canvas;
    startPazzle._vibrationManager = o.vibration;
    startPazzle._KamonName.BindParameter(parameters, Param::KamonName);
    startPazzle._StageId.BindParameter(parameters, Param::StageId);
    startPazzle._SettingData.BindParameter(parameters, Param::SettingData);
    AudioSystem& audio = Engine::Current().audio();
    startPazzle._solvedSe = audio.Clip(Resources::FilePath("sounds/solved.ogg"));
    startPazzle._allSolvedSe = audio.Clip(Resources::FilePath("sounds/all_solved.ogg"));
    startPazzle._fillSe = audio.Clip(Resources::FilePath("sounds/fill.ogg"));
    startPazzle._crossSe = audio.Clip(Resources::FilePath("sounds/cross.ogg"));
    startPazzle._eraseSe = audio.Clip(Resources::FilePath("sounds/erase.ogg"));
    auto& fit = start.Add<FitToGrid>();
    fit._StartPazzle = &startPazzle;
    fit._TilesArea = o.tiles;
    fit._CompleteArea = o.complete;
    fit._Grid = o.grid;
    Ref<ParameterContainer> p(&parameters);
    Image* picture = o.picture;
    CommonScript* common = o.common;
    start.Add<fsm::Invoke>([picture, common, p] {
        picture->SetSprite(common->GetKamonPartsSprite(p->Get(Param::KamonName), p->Get(Param::StageId), StageKind::Open,
                                                       StageState::Complete));
    });
    // The time under the label.
    Ref<PlayClock> clock(o.time->gameObject().GetComponent<PlayClock>());
    LoadPazzle* loaded = &load;
    GridTouch* touch = o.touch;
    PuzzleHelp* help = o.help;
    start.Add<fsm::Invoke>([touch, help, loaded = &load, p] {
        const std::shared_ptr<SettingData> settings = p->Get(Param::SettingData);
        touch->touchCells = settings == nullptr || settings->touchCells;
        touch->SetListening(true);
        std::shared_ptr<Picmi> game = loaded->_Output.GetValue().game;
        game->setShowMistakes(settings != nullptr && settings->showMistakes);
        help->SetGame(game);
    });
    Tutorial* tutorial = o.tutorial;
    start.Add<fsm::Invoke>([tutorial, loaded = &load, p] {
        tutorial->Begin(loaded->_Output.GetValue().game, IsPractice(*p));
    });
    start.Add<fsm::Invoke>([clock, loaded] {
        if (PlayClock* c = clock.get()) {
            c->SetGame(loaded->_Output.GetValue().game);
        }
    });
    started = &start;
    return load;
}

// Play: the back key takes the last action back, the corner button asks whether to give up.
State& AddPlay(StateMachine& flow, const PuzzleObjects& o, ParameterContainer& parameters, LoadPazzle& load,
               State& start, CheckStageClear*& clear) {
    State& play = start.Then(flow.AddState("Play"));
    clear = &play.Add<CheckStageClear>();
    clear->_Input.Connect(load._Output);
    auto& backKey = play.Add<fsm::OnButtonClick>(*o.back);
    auto& retireKey = play.Add<fsm::OnButtonClick>(*o.retire);

    State& restore = flow.AddState("Restore");
    restore.Add<LoadState>()._Input.Connect(load._Output);
    restore.Then(play);
    backKey._NextState.Connect(restore);
    auto& redoKey = play.Add<fsm::OnButtonClick>(*o.redo);
    State& redo = flow.AddState("Redo");
    LoadPazzle* game = &load;
    redo.Add<fsm::Invoke>([game] { game->_Output.GetValue().game->redo(); });
    redo.Then(play);
    redoKey._NextState.Connect(redo);
    PuzzleHelp* help = o.help;
    auto& hintKey = play.Add<fsm::OnButtonClick>(*o.hint);
    State& hint = flow.AddState("Hint");
    hint.Add<fsm::Invoke>([help] { help->Hint(); });
    hint.Then(play);
    hintKey._NextState.Connect(hint);
    auto& checkKey = play.Add<fsm::OnButtonClick>(*o.check);
    State& check = flow.AddState("Check");
    check.Add<fsm::Invoke>([help] { help->Check(); });
    check.Then(play);
    checkKey._NextState.Connect(check);

    State& retire = flow.AddState("Retire");
    retire.Add<fsm::Invoke>([o] { SetKeysListening(o, false); });
    auto& ask = retire.Add<CheckPazzleExit>();
    ask._Input.Connect(load._Output);
    retireKey._NextState.Connect(retire);
    State& stay = flow.AddState("Stay");
    stay.Add<fsm::Invoke>([o] { SetKeysListening(o, true); });
    stay.Then(play);
    ask._NoState.Connect(stay);
    // Given up, a stage returns to its map; the practice grid to the title.
    State& leave = flow.AddState("Leave");
    Ref<ParameterContainer> p(&parameters);
    leave.Add<When>([p] { return IsPractice(*p); })._NextState.Connect(
        AddGoToSceneState(flow, parameters, "LeavePractice", std::string(CO::TITLE_SCENE)));
    leave.Add<When>([p] { return !IsPractice(*p); })._NextState.Connect(
        AddGoToSceneState(flow, parameters, "LeaveRetired", std::string(CO::STAGE_SCENE)));
    ask._YesState.Connect(leave);
    return play;
}

// The clear is stored in the frame it happens: the place becomes the crest's map with the clear
// pending, so leaving from here on loses nothing. Then the flash plays out, the picture fades in
// and the player has a moment to see it (and to share it); a key but an arrow, or a tap, skips to
// the map.
void AddClear(StateMachine& flow, const PuzzleObjects& o, ParameterContainer& parameters, LoadPazzle& load,
              CheckStageClear& clear) {
    State& cleared = flow.AddState("Cleared");
    cleared.Add<fsm::Invoke>([o] {
        SetKeysListening(o, false);
        o.keys->GetComponent<CanvasGroup>()->SetAlpha(kKeysOffAlpha);
        // The share button takes the corner the hint and check keys held.
        o.hint->gameObject().SetActive(false);
        o.check->gameObject().SetActive(false);
    });
    cleared.Add<SetParameter<bool>>(parameters, Param::IsStageClear, Flexible<bool>(true));
    cleared.Add<SetParameter<std::string>>(parameters, Param::SceneName, Flexible<std::string>(std::string(CO::STAGE_SCENE)));
    cleared.Add<SaveTogether>();
    BindToParameters(cleared.Add<SavePositionData>(), parameters);
    auto& time = cleared.Add<RecordStageTime>();
    time._Input.Connect(load._Output);
    time._KamonName.BindParameter(parameters, Param::KamonName);
    time._StageId.BindParameter(parameters, Param::StageId);
    time._timeText = &o.solvedTime->gameObject();
    time._newBestText = o.newBest;
    GameObject* banner = o.solved;
    cleared.Add<fsm::Invoke>([banner] { banner->SetActive(true); });
    // The write above is made as the state ends: the flash is a state of its own.
    State& flash = cleared.Then(flow.AddState("Flash"));
    auto& flashing = flash.Add<fsm::Wait>(kFlashSeconds);
    auto& skipFlash = flash.Add<fsm::OnAnyPress>();
    skipFlash._IgnoreArrows = true;
    // The practice grid records nothing: "Solved!" for a moment, then the title.
    State& solved = flow.AddState("Solved");
    Ref<ParameterContainer> p(&parameters);
    solved.Add<When>([p] { return !IsPractice(*p); })._NextState.Connect(cleared);
    State& practiced = flow.AddState("Practiced");
    solved.Add<When>([p] { return IsPractice(*p); })._NextState.Connect(practiced);
    practiced.Add<fsm::Invoke>([o] {
        SetKeysListening(o, false);
        o.keys->GetComponent<CanvasGroup>()->SetAlpha(kKeysOffAlpha);
        o.solvedTime->SetText("");
        o.newBest->SetActive(false);
        o.solved->SetActive(true);
    });
    practiced.Add<fsm::Wait>(kPracticeSolvedSeconds)._NextState.Connect(
        AddGoToSceneState(flow, parameters, "PracticeDone", std::string(CO::TITLE_SCENE)));
    clear._NextState.Connect(solved);
    State& fade = flow.AddState("Fade");
    PazzleAreaController* area = o.area->GetComponent<PazzleAreaController>();
    fade.Add<fsm::Invoke>([area] { area->OnClear(); });
    auto& faded = fade.Add<When>([area] { return area->GetframeOutEnd(); });
    auto& skipFade = fade.Add<fsm::OnAnyPress>();
    skipFade._IgnoreArrows = true;
    flashing._NextState.Connect(fade);
    State& look = flow.AddState("Look");
    auto& looking = look.Add<ClearPictureLook>();
    looking._Share = o.share;
    looking._Skip = o.skip;
    looking._Focus = o.focus;
    looking._Seconds = kLookSeconds;
    faded._NextState.Connect(look);
    State& share = flow.AddState("Share");
    share.Add<ExecShare>();
    share.Add<fsm::Wait>(kShareSettleSeconds)._NextState.Connect(look);
    looking._ShareState.Connect(share);
    State& finish = flow.AddState("Finish");
    finish.Add<fsm::LoadSceneStep>(Flexible<std::string>(std::string(CO::STAGE_SCENE)));
    for (fsm::StateLink* toMap : {&looking._NextState, &skipFlash._NextState, &skipFade._NextState}) {
        toMap->Connect(finish);
    }
}

}  // namespace

void BuildPazzleScene(Scene& scene) {
    ParameterContainer& parameters = MakeSceneParameters(scene);
    const PuzzleObjects o = BuildScreen(scene);
    BuildCursor(o);
    StateMachine& flow = scene.CreateObject("PazzleFlow").AddComponent<StateMachine>();
    const RecordSources sources = AddRecordSources(flow);
    BuildLabelGraph(o, sources);
    State* start = nullptr;
    LoadPazzle& load = AddPuzzleStart(flow, o, parameters, sources, start);
    CheckStageClear* clear = nullptr;
    AddPlay(flow, o, parameters, load, *start, clear);
    AddClear(flow, o, parameters, load, *clear);
    // The flow starts at its first state, the records.
}

}  // namespace scenes
