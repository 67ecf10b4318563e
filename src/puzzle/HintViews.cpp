/*
 * Builds and updates the hint numbers beside the grid in three levels: an area holds one line per
 * row or column, and a line holds one HintProController per streak. Init runs down these levels
 * and rebuilds the objects from templates. After a change in the model, ChangeStreaks has one line
 * read its streaks again, recolour its numbers and report whether it became solved or unsolved;
 * StartAnime then plays the flash on that line. Lines keep a pointer to the Picmi given to Init,
 * so it must outlive them or be replaced by another Init.
 */
#include "puzzle/HintViews.h"

#include "const/CO.h"
#include "engine/core/Required.h"
#include "engine/core/GameObject.h"
#include "puzzle/TileViews.h"

using engine::GameObject;

namespace {

// Destroys the objects listed in built and builds count new ones under parent from the template,
// each set up by init(item, index).
template <class Item>
void Rebuild(std::vector<GameObject*>& built, const engine::Template& itemTemplate, GameObject& parent, int count,
             auto&& init) {
    for (GameObject* object : built) {
        engine::Destroy(*object);
    }
    // The list must be emptied along with the objects, or ItemAt would hand out items already
    // destroyed.
    built.clear();
    for (int i = 0; i < count; ++i) {
        GameObject& object = engine::Instantiate(itemTemplate, parent);
        init(*object.GetComponent<Item>(), i);
        built.push_back(&object);
    }
}

template <class Item>
Item& ItemAt(const std::vector<GameObject*>& built, std::size_t i) {
    // at() throws on an index outside the list, so a line or number that was never built is not
    // read.
    return *built.at(i)->GetComponent<Item>();
}

}  // namespace

void HintProController::Awake() {
    _text = &engine::RequiredComponent<engine::Text>(_hintNumberObject, "HintProController._hintNumberObject");
    _strikethrough = &engine::RequiredComponent<engine::Image>(_strikethroughObject, "HintProController._strikethroughObject");
}

// Needs Awake to have run, since the setters called below write through _text and _strikethrough.
void HintProController::Init(int value, bool solved, int x, int y, float hintsize) {
    gameObject().SetAsLastSibling();
    float offsetX = static_cast<float>(x) * hintsize;
    // A row's numbers all have y 0 and a column's all have x 0, so this half step insets the whole
    // line from its edge, as well as the number in slot 0 along it.
    if (offsetX == 0) {
        offsetX = CO::DIFF_HINT_TILE_SIZE * 0.5f;
    }
    float offsetY = -static_cast<float>(y) * hintsize;
    if (offsetY == 0) {
        offsetY = CO::DIFF_HINT_TILE_SIZE * -0.5f;
    }
    rect().PlaceTopLeft({offsetX, offsetY}, {hintsize, hintsize});
    rect().SetLocalScale({1, 1});
    _text->SetFontSize(hintsize * 0.78f);
    SetValue(value);
    SetSolved(solved, false, false);
}

void HintProController::SetValue(int value) {
    _value = value;
    _text->SetText(std::to_string(value));
}

void HintProController::SetSolved(bool solved, bool, bool isFocus) {
    _solved = solved;
    _text->SetColor(solved ? (isFocus ? CO::COLOR_SOLVED_FOCUS : CO::COLOR_SOLVED)
                           : isFocus ? CO::COLOR_UNSOLVED_FOCUS
                                     : CO::COLOR_UNSOLVED_UNFOCUS);
    _strikethrough->gameObject().SetActive(solved);
}

void StreakItem::Awake() { _anime = gameObject().GetComponent<engine::Image>(); }

HintProController& StreakItem::hint(std::size_t i) const { return ItemAt<HintProController>(m_hints, i); }

void StreakItem::BuildHints(const Streaks::StreakList& list, float hintsize, int maxCount, bool across) {
    const int count = static_cast<int>(list.size());
    Rebuild<HintProController>(m_hints, _hintTemplate, gameObject(), count, [&](HintProController& hint, int i) {
        // Aligns the numbers to the end next to the grid: with maxCount 5, a list of 2 takes slots
        // 3 and 4. maxCount must be at least the length of the list, or the first slots turn
        // negative.
        const int slot = maxCount - count + i;
        const Streaks::Streak& streak = list[static_cast<size_t>(i)];
        hint.Init(streak.value, streak.solved, across ? slot : 0, across ? 0 : slot, hintsize);
    });
    // Sets the starting point for Reevaluate, so a line already solved when built is not reported
    // as newly solved.
    _solved = Streaks::SolvedlStreak(list);
}

StreakItem::SolvedState StreakItem::Reevaluate(const Streaks::StreakList& list, bool isFocus) {
    // Stops at the shorter of the two lists, because the numbers are built only in BuildHints and
    // the model's list may since have changed length.
    for (std::size_t j = 0; j < list.size() && j < m_hints.size(); ++j) {
        hint(j).SetSolved(list[j].solved, true, isFocus);
    }
    const bool now = Streaks::SolvedlStreak(list);
    SolvedState result = SolvedState::Nochange;
    // Only a change against the stored state is reported: solved twice in a row gives Solved, then
    // Nochange. The colours above are refreshed either way, so a call that only moves the focus
    // still shows.
    if (_solved && !now) {
        result = SolvedState::Unsolved;
    } else if (!_solved && now) {
        result = SolvedState::Solved;
    }
    _solved = now;
    return result;
}

void StreakItem::StartAnime(float timing) {
    // Kills a flash still running before its sequence is replaced; otherwise two would drive the
    // same overlay.
    CancelAnime();
    // The callback holds a Ref rather than this, and checks it, because the line can be destroyed
    // by a rebuild before the flash ends.
    engine::Ref<StreakItem> self(this);
    _sequence = StartFlash(*_anime, timing, [self] {
        if (StreakItem* item = self.get()) {
            // Drops the finished sequence, which turns animating() false again.
            item->CancelAnime();
        }
    });
}

void StreakItem::CancelAnime() { StopFlash(*_anime, _sequence); }

void RowStreakItem::Init(Picmi& game, int y, float width, float height, float hintsize, int maxCount) {
    _game = &game;
    _index = y;
    gameObject().SetAsLastSibling();
    // Rows go down from the top, so y is negative: row 3 with a height of 40 lies at -120.
    rect().PlaceTopLeft({0, -static_cast<float>(y) * height}, {width, height});
    rect().SetLocalScale({1, 1});
    BuildHints(*game.getRowStreak(y), hintsize, maxCount, true);
}

// Fetches the streak list anew on each call instead of keeping the one Init saw.
StreakItem::SolvedState RowStreakItem::Change(bool isFocus) { return Reevaluate(*_game->getRowStreak(_index), isFocus); }

void ColStreakItem::Init(Picmi& game, int x, float width, float height, float hintsize, int maxCount) {
    _game = &game;
    _index = x;
    gameObject().SetAsLastSibling();
    rect().PlaceTopLeft({static_cast<float>(x) * width, 0}, {width, height});
    rect().SetLocalScale({1, 1});
    BuildHints(*game.getColStreak(x), hintsize, maxCount, false);
}

StreakItem::SolvedState ColStreakItem::Change(bool isFocus) { return Reevaluate(*_game->getColStreak(_index), isFocus); }

void RecordHintsAreaController::Init(Picmi& game, float tilesize, float hintsize, int maxCount) {
    _game = &game;
    // The band is what the grid's columns leave of the puzzle area: 15 columns of 20 take 300 off
    // its width. Every row line gets this full width.
    const float lineWidth = CO::PAZZLE_AREA_SIZE - static_cast<float>(game.width()) * tilesize;
    rect().SetSizeDelta({lineWidth, static_cast<float>(game.height()) * tilesize});
    const auto init = [&](RowStreakItem& line, int y) { line.Init(game, y, lineWidth, tilesize, hintsize, maxCount); };
    Rebuild<RowStreakItem>(_rowStreakItem, _rowStreakTemplate, gameObject(), game.height(), init);
}

RowStreakItem& RecordHintsAreaController::line(int y) const {
    return ItemAt<RowStreakItem>(_rowStreakItem, static_cast<size_t>(y));
}

// setFocusY only stores the row, so when the focus moves, both the old and the new row need this
// call to be recoloured.
StreakItem::SolvedState RecordHintsAreaController::ChangeStreaks(int y) { return line(y).Change(y == _focusY); }
void RecordHintsAreaController::StartAnime(int y, float timing) { line(y).StartAnime(timing); }
void RecordHintsAreaController::CancelAnime(int y) { line(y).CancelAnime(); }

// The row version with the axes swapped: the band is measured in height, and each line is one tile
// wide.
void ColumnHintsAreaController::Init(Picmi& game, float tilesize, float hintsize, int maxCount) {
    _game = &game;
    const float lineHeight = CO::PAZZLE_AREA_SIZE - static_cast<float>(game.height()) * tilesize;
    rect().SetSizeDelta({static_cast<float>(game.width()) * tilesize, lineHeight});
    const auto init = [&](ColStreakItem& line, int x) { line.Init(game, x, tilesize, lineHeight, hintsize, maxCount); };
    Rebuild<ColStreakItem>(_colStreakItem, _colStreakTemplate, gameObject(), game.width(), init);
}

ColStreakItem& ColumnHintsAreaController::line(int x) const {
    return ItemAt<ColStreakItem>(_colStreakItem, static_cast<size_t>(x));
}

// As with rows, the focus colour reaches a column only through this call, not through setFocusX.
StreakItem::SolvedState ColumnHintsAreaController::ChangeStreaks(int x) { return line(x).Change(x == _focusX); }
void ColumnHintsAreaController::StartAnime(int x, float timing) { line(x).StartAnime(timing); }
void ColumnHintsAreaController::CancelAnime(int x) { line(x).CancelAnime(); }
