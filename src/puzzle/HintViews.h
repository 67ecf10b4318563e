#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Picmi.h"

// One hint number with its strikethrough mark.
class HintProController : public engine::Component {
public:
    engine::GameObject* _hintNumberObject = nullptr;    // holds the number's text, set in the template
    engine::GameObject* _strikethroughObject = nullptr;  // holds the strikethrough image

    // x and y are slot numbers inside the line.
    void Init(int value, bool solved, int x, int y, float hintsize);
    void SetValue(int value);
    // Grey and struck through when solved; else white in the focused line and black elsewhere.
    void SetSolved(bool solved, bool isChange, bool isFocus);
    int value() const { return _value; }
    bool solved() const { return _solved; }
    engine::Color labelColor() const { return _text->color(); }
    bool struckThrough() const { return _strikethrough->gameObject().activeSelf(); }

protected:
    void Awake() override;

private:
    engine::Text* _text = nullptr;
    engine::Image* _strikethrough = nullptr;
    int _value = 0;
    bool _solved = false;
};

// One line of hint numbers: a row's or a column's. It owns the line's flash, on its own image.
class StreakItem : public engine::Component {
public:
    // The transition a re-evaluation finds.
    enum class SolvedState { Nochange = 0, Solved = 1, Unsolved = 2 };

    engine::Template _hintTemplate;

    // Re-reads the line's hints from the model, recolours them and tells what changed.
    virtual SolvedState Change(bool isFocus) = 0;
    void StartAnime(float timing);
    void CancelAnime();
    bool animating() const { return _sequence != nullptr; }
    float flashAlpha() const { return _anime->color().a; }
    const std::vector<engine::GameObject*>& hints() const { return m_hints; }
    HintProController& hint(std::size_t i) const;

protected:
    void Awake() override;
    // Builds the numbers from the list: slot maxCount - count + i for number i, across (a row) or down.
    void BuildHints(const Streaks::StreakList& list, float hintsize, int maxCount, bool across);
    SolvedState Reevaluate(const Streaks::StreakList& list, bool isFocus);

    Picmi* _game = nullptr;
    int _index = 0;
    bool _solved = false;
    std::vector<engine::GameObject*> m_hints;

private:
    engine::Image* _anime = nullptr;
    std::shared_ptr<engine::Sequence> _sequence;
};

class RowStreakItem final : public StreakItem {
public:
    void Init(Picmi& game, int y, float width, float height, float hintsize, int maxCount);
    SolvedState Change(bool isFocus) override;
};

class ColStreakItem final : public StreakItem {
public:
    void Init(Picmi& game, int x, float width, float height, float hintsize, int maxCount);
    SolvedState Change(bool isFocus) override;
};

// The row hints ("record" means row): one line per row.
class RecordHintsAreaController : public engine::Component {
public:
    engine::Template _rowStreakTemplate;
    int _focusY = 0;

    void Init(Picmi& game, float tilesize, float hintsize, int maxCount);
    void setFocusY(int y) { _focusY = y; }
    StreakItem::SolvedState ChangeStreaks(int y);
    void StartAnime(int y, float timing);
    void CancelAnime(int y);
    RowStreakItem& line(int y) const;

private:
    std::vector<engine::GameObject*> _rowStreakItem;
    Picmi* _game = nullptr;
};

// The column hints: one line per column.
class ColumnHintsAreaController : public engine::Component {
public:
    engine::Template _colStreakTemplate;
    int _focusX = 0;

    void Init(Picmi& game, float tilesize, float hintsize, int maxCount);
    void setFocusX(int x) { _focusX = x; }
    StreakItem::SolvedState ChangeStreaks(int x);
    void StartAnime(int x, float timing);
    void CancelAnime(int x);
    ColStreakItem& line(int x) const;

private:
    std::vector<engine::GameObject*> _colStreakItem;
    Picmi* _game = nullptr;
};
