/*
 * Keeps one line of hint numbers and tells when the line as a whole becomes solved or stops being
 * so. BuildHints lays out the numbers and records the starting solved state; each Reevaluate
 * compares against that state and replaces it. The flash runs separately on the image fetched in
 * Awake, so Awake must come before StartAnime or CancelAnime.
 */
#include "puzzle/StreakItem.h"

#include "const/CO.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "puzzle/Flash.h"
#include "puzzle/HintProController.h"
#include "puzzle/ViewItems.h"

void StreakItem::Awake() { _anime = gameObject().GetComponent<engine::Image>(); }

HintProController& StreakItem::hint(std::size_t i) const { return view_items::ItemAt<HintProController>(m_hints, i); }

void StreakItem::BuildHints(const Streaks::StreakList& list, float hintsize, int maxCount, bool across,
                            float thickness) {
    const int count = static_cast<int>(list.size());
    view_items::Rebuild<HintProController>(m_hints, _hintTemplate, gameObject(), count, [&](HintProController& hint, int i) {
        // Short lists fill the last slots: with maxCount 5 and three numbers, the slots are 2, 3
        // and 4.
        const int slot = maxCount - count + i;
        const Streaks::Streak& streak = list[static_cast<size_t>(i)];
        hint.Init(streak.value, streak.solved, across ? slot : 0, across ? 0 : slot, hintsize);
        // A line wider than a number (larger cells than a stage's) has its numbers in its middle.
        if (const float extra = (thickness - hintsize) / 2 - CO::DIFF_HINT_TILE_SIZE * 0.5f; extra > 0) {
            hint.rect().SetAnchoredPosition(hint.rect().anchoredPosition() + (across ? engine::Vec2{0, -extra} : engine::Vec2{extra, 0}));
        }
    });
    // Recorded here so that a line already solved when built gives Nochange, not Solved, at the
    // next Reevaluate.
    _solved = Streaks::SolvedlStreak(list);
}

StreakItem::SolvedState StreakItem::Reevaluate(const Streaks::StreakList& list, bool isFocus) {
    for (std::size_t j = 0; j < list.size() && j < m_hints.size(); ++j) {
        hint(j).SetSolved(list[j].solved, true, isFocus);
    }
    const bool now = Streaks::SolvedlStreak(list);
    SolvedState result = SolvedState::Nochange;
    if (_solved && !now) {
        result = SolvedState::Unsolved;
    } else if (!_solved && now) {
        result = SolvedState::Solved;
    }
    // Stored after the comparison, so each transition is reported once.
    _solved = now;
    return result;
}

void StreakItem::StartAnime(float timing) {
    CancelAnime();
    // The flash can end after this item is gone, so its callback goes through a Ref and checks it.
    engine::Ref<StreakItem> self(this);
    _sequence = StartFlash(*_anime, timing, [self] {
        if (StreakItem* item = self.get()) {
            item->CancelAnime();
        }
    });
}

void StreakItem::CancelAnime() { StopFlash(*_anime, _sequence); }

