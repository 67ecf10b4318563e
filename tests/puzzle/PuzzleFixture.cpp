/*
 * Builds a small game in memory for the puzzle tests, then lets them act on its screen and read it
 * back. The constructor draws the text pictures into one sheet, cuts it into sprites and registers
 * them with the master data, all before Open boots the puzzle scene. The component getters look
 * their object up on every call, so they follow a restart, but they dereference what they find and
 * need an open puzzle. Pointer events are only queued and take effect when the test steps a frame.
 */
#include "puzzle/PuzzleFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "records/TutorialRecord.h"

using engine::Engine;

// There are always 25 stages: those without a picture are empty and those without a kind get 0.
// Rows and columns past 20 are ignored, and short ones leave the rest of the stage empty.
PuzzleFixture::PuzzleFixture(std::vector<std::vector<std::string>> stages, std::vector<int> kinds) {
    auto sheet = std::make_shared<engine::PixelImage>(100, 100);
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    std::string kindList;
    for (int stage = 0; stage < 25; ++stage) {
        // The sheet is five stages by five, counted from the top left. Stage 7 starts at column 40
        // and 20 rows down.
        const int ox = (stage % 5) * 20, oyTop = (stage / 5) * 20;
        if (stage < static_cast<int>(stages.size())) {
            const auto& rows = stages[static_cast<size_t>(stage)];
            for (int y = 0; y < 20 && y < static_cast<int>(rows.size()); ++y) {
                for (int x = 0; x < 20 && x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
                    if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
                        // Pixel rows count from the bottom while pictures are written from the
                        // top, hence the flip. For stage 7, row 0 goes to pixel row 79 and row 19
                        // to 60, which matches its sprite's rect starting at 80 - 20 = 60.
                        sheet->SetPixel(ox + x, 99 - (oyTop + y), engine::Color::Black());
                    }
                }
            }
        }
        // Names count the sheet's rows and columns from 1, so stage 7 is "t001_2_3".
        const std::string name = "t001_" + std::to_string(stage / 5 + 1) + "_" + std::to_string(stage % 5 + 1);
        atlas->Add({name, sheet, {static_cast<float>(ox), static_cast<float>(80 - oyTop), 20, 20}});
        const int kind = stage < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(stage)] : 0;
        kindList += (stage ? "," : "") + std::to_string(kind);
    }
    resources().memory().AddAtlas(std::string(CO::KAMON_ATLAS_PATH), atlas);
    // The first-run teaching is behind the player unless a test starts it (TutorialTest).
    TutorialRecord taught;
    taught.done = true;
    TutorialRecord::Save(taught);
    resources().memory().AddText(std::string(CO::MASTER_FILE_NAME),
                                 R"({"kamonMasters":[{"kamonName":"t001","kamonJpnName":"試し","stageKind":[)" +
                                     kindList + "]}]}");
}

void PuzzleFixture::Open(int stage) {
    BootInto("PazzleScene", "t001", stage);
    Step(2);
}

TilesAreaController& PuzzleFixture::tiles() const {
    return *Engine::Current().Find("TilesArea")->GetComponent<TilesAreaController>();
}
RecordHintsAreaController& PuzzleFixture::rows() const {
    return *Engine::Current().Find("RecordHintsArea")->GetComponent<RecordHintsAreaController>();
}
ColumnHintsAreaController& PuzzleFixture::columns() const {
    return *Engine::Current().Find("ColumnHintsArea")->GetComponent<ColumnHintsAreaController>();
}
CursorController& PuzzleFixture::cursor() const {
    return *Engine::Current().Find("Cursor")->GetComponent<CursorController>();
}
engine::fsm::ParameterContainer& PuzzleFixture::scene() const { return engine::fsm::ParameterContainer::Scene(); }

// The result is a copy indexed as [y][x] with row 0 at the top; later moves do not change it.
std::vector<std::string> PuzzleFixture::Shown() const {
    std::vector<std::string> rowsShown;
    for (int y = 0; y < 20; ++y) {
        std::string row;
        for (int x = 0; x < 20; ++x) {
            const Board::State s = tiles().tile(x, y).tileStatus();
            row += s == Board::State::Box ? '#' : s == Board::State::Cross ? 'x' : '.';
        }
        rowsShown.push_back(row);
    }
    return rowsShown;
}

// Each loop reads the cursor again after a tap and ends only on an exact match. The target must
// lie inside the grid, as the edge stops the cursor and the loop would never finish.
void PuzzleFixture::MoveTo(int x, int y) {
    while (cursor()._pos.x < x) Tap("Right");
    while (cursor()._pos.x > x) Tap("Left");
    while (cursor()._pos.y < y) Tap("Down");
    while (cursor()._pos.y > y) Tap("Up");
}

engine::Vec2 PuzzleFixture::Cell(float x, float y) const {
    const TileController& corner = tiles().tile(0, 0);
    const engine::RectF r = corner.rect().rect();
    // Steps from the top left tile by whole tile sizes, with y turned round because the rect's y
    // points up. Cell (3, 3) lies 3.5 widths right of the rect's left edge and 2.5 heights below
    // its bottom. This relies on tiles of one size with no gaps.
    const engine::Vec2 local{r.x + r.width * (x + 0.5f), r.y + r.height * (0.5f - y)};
    return corner.gameObject().GetComponentInParent<engine::Canvas>()->toScreen().Apply(
        corner.rect().CanvasMatrix().Apply(local));
}

engine::Vec2 PuzzleFixture::KeyPoint(const char* key, engine::Vec2 offset) const {
    auto* object = engine::Engine::Current().Find(key);
    auto* canvas = object->GetComponentInParent<engine::Canvas>();
    // The offset is added in canvas units before the change to screen pixels, so it meets the same
    // spot on the key at any screen size.
    return canvas->toScreen().Apply(object->rect().CanvasPosition() + offset * 100.0f);
}

void PuzzleFixture::Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int id, bool secondary, bool control) {
    engine::PointerEvent event;
    event.kind = kind;
    event.position = at;
    event.pointerId = id;
    event.secondary = secondary;
    event.control = control;
    engine::Engine::Current().input().Queue(event);
}
