#pragma once

#include <vector>

#include "const/CO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "model/Picmi.h"
#include "puzzle/StreakItem.h"
#include "puzzle/ViewItems.h"

// Which way hint lines run: one line a row (left of the grid, numbers side by side) or one line a
// column (above it, numbers stacked). The two differ only in this.
enum class HintAxis { Row, Column };

// One line of hint numbers: the streak of row or column _index.
template <HintAxis Axis>
class HintLine : public StreakItem {
public:
    // Places line index of the grid's hints in a line of width by height and shows its numbers.
    void Init(Picmi& game, int index, float width, float height, float hintsize, int maxCount) {
        _game = &game;
        _index = index;
        gameObject().SetAsLastSibling();
        const engine::Vec2 at = Axis == HintAxis::Row ? engine::Vec2{0, -static_cast<float>(index) * height}
                                                      : engine::Vec2{static_cast<float>(index) * width, 0};
        rect().PlaceTopLeft(at, {width, height});
        rect().SetLocalScale({1, 1});
        BuildHints(Streak(), hintsize, maxCount, Axis == HintAxis::Row, Axis == HintAxis::Row ? height : width);
    }
    SolvedState Change(bool isFocus) override { return Reevaluate(Streak(), isFocus); }

private:
    const Streaks::StreakList& Streak() const {
        return Axis == HintAxis::Row ? *_game->getRowStreak(_index) : *_game->getColStreak(_index);
    }
};

// The hint lines of one axis, one line per row or column of the grid, filling the hint band the
// grid leaves of the puzzle area; the line under the cursor is drawn as focused.
template <HintAxis Axis, class Line>
class HintLinesArea : public engine::Component {
public:
    void Init(Picmi& game, float tilesize, float hintsize, int maxCount) {
        const float band = CO::PAZZLE_AREA_SIZE -
                           static_cast<float>(Axis == HintAxis::Row ? game.width() : game.height()) * tilesize;
        const int lines = Axis == HintAxis::Row ? game.height() : game.width();
        const float length = static_cast<float>(lines) * tilesize;
        const engine::Vec2 size = Axis == HintAxis::Row ? engine::Vec2{band, length} : engine::Vec2{length, band};
        rect().SetSizeDelta(size);
        const float width = Axis == HintAxis::Row ? band : tilesize;
        const float height = Axis == HintAxis::Row ? tilesize : band;
        const auto init = [&](Line& line, int i) { line.Init(game, i, width, height, hintsize, maxCount); };
        view_items::Rebuild<Line>(m_items, LineTemplate(), gameObject(), lines, init);
    }
    StreakItem::SolvedState ChangeStreaks(int i) { return line(i).Change(i == Focus()); }
    void StartAnime(int i, float timing) { line(i).StartAnime(timing); }
    void CancelAnime(int i) { line(i).CancelAnime(); }
    Line& line(int i) const { return view_items::ItemAt<Line>(m_items, static_cast<size_t>(i)); }

protected:
    virtual const engine::Template& LineTemplate() const = 0;
    virtual int Focus() const = 0;

private:
    std::vector<engine::GameObject*> m_items;
};
