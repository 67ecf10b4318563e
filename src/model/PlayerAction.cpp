/*
 * Folds what a later operation did into an earlier record, appending the ordered histories and
 * uniting the sorted lists.
 */
#include "model/PlayerAction.h"

#include <algorithm>
#include <tuple>

namespace {

// Both inputs must already be sorted by less; an element found in both is kept once, so {1, 3} and
// {3, 4} give {1, 3, 4}.
template <class T, class Less>
void Unite(std::vector<T>& into, const std::vector<T>& more, Less less) {
    if (more.empty()) {
        return;
    }
    std::vector<T> both;
    both.reserve(into.size() + more.size());
    std::set_union(into.begin(), into.end(), more.begin(), more.end(), std::back_inserter(both), less);
    into = std::move(both);
}

}  // namespace

void BoardChanges::Merge(const BoardChanges& later) {
    actions.insert(actions.end(), later.actions.begin(), later.actions.end());
    Unite(cells, later.cells,
          [](const CellPosition& a, const CellPosition& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    Unite(rows, later.rows, std::less<int>());
    Unite(columns, later.columns, std::less<int>());
    mistakes.insert(mistakes.end(), later.mistakes.begin(), later.mistakes.end());
    cleared = cleared || later.cleared;
}
