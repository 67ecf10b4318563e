/*
 * Builds the spoken text for a cell by filling a localized template with values read from the
 * game.
 */
#include "puzzle/CellAnnouncement.h"

#include "shell/Localize.h"

namespace {

// The hint numbers of a line, spaced; the text for none when the line has no run.
std::string Numbers(const Streaks::ShownList& streaks) {
    std::string text;
    for (const Streaks::Streak& streak : *streaks) {
        text += (text.empty() ? "" : " ") + std::to_string(streak.value);
    }
    // Reached with an empty text only for an empty list; a stored 0 already reads as "0".
    return text.empty() ? "0" : text;
}

std::string StateText(Board::State state) {
    switch (state) {
        case Board::State::Box: return Localize::Get("SPOKEN_CELL_FILLED");
        case Board::State::Cross: return Localize::Get("SPOKEN_CELL_CROSSED");
        default: return Localize::Get("SPOKEN_CELL_EMPTY");
    }
}

// text with each "{N}" in place of values[N].
std::string Filled(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Replaces repeated marks too, and searches on behind the inserted value so that it is not
        // scanned again for the same mark.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size())) {
            text.replace(at, mark.size(), values[i]);
        }
    }
    return text;
}

}  // namespace

std::string CellAnnouncement(const Picmi& game, CellPosition cell) {
    // The order here fixes what the template's marks mean: for x 2 and y 4, {0} is row 5 and {1}
    // is column 3, followed by state, row numbers and column numbers.
    return Filled(Localize::Get("SPOKEN_CELL"),
                  {std::to_string(cell.y + 1), std::to_string(cell.x + 1), StateText(game.stateAt(cell.x, cell.y)),
                   Numbers(game.getRowStreak(cell.y)), Numbers(game.getColStreak(cell.x))});
}
