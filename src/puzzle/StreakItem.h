#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "model/Picmi.h"

class HintProController;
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
    // Builds the numbers from the list: slot maxCount - count + i for number i, across (a row) or down,
    // in the middle of a line thickness wide.
    void BuildHints(const Streaks::StreakList& list, float hintsize, int maxCount, bool across, float thickness);
    SolvedState Reevaluate(const Streaks::StreakList& list, bool isFocus);

    Picmi* _game = nullptr;
    int _index = 0;
    bool _solved = false;
    std::vector<engine::GameObject*> m_hints;

private:
    engine::Image* _anime = nullptr;
    std::shared_ptr<engine::Sequence> _sequence;
};
