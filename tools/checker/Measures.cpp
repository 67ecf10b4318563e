/*
 * Measures how much of a picture's ink is too thin to hold a 3 by 3 block, and gives the median of
 * a list of values.
 */
#include "Measures.h"

#include <algorithm>

namespace checker {

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    // The list was passed by value, so sorting leaves the caller's order alone. For 4, 1, 3, 2 the
    // middle index is 2 and the result is (2 + 3) / 2 = 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Picture ThinInk(const Picture& picture, int side) {
    Picture thick(picture.size(), false);
    // Blocks overlap, and a cell is thick as soon as one full block covers it. Within a block, d =
    // 5 is the cell at x + 2, y + 1. Below side 3 no block fits, so all ink counts as thin.
    for (int y = 0; y + 3 <= side; ++y) {
        for (int x = 0; x + 3 <= side; ++x) {
            bool block = true;
            for (int d = 0; d < 9 && block; ++d) {
                block = picture[static_cast<size_t>(x + d % 3 + (y + d / 3) * side)];
            }
            for (int d = 0; d < 9 && block; ++d) {
                thick[static_cast<size_t>(x + d % 3 + (y + d / 3) * side)] = true;
            }
        }
    }
    Picture thin(picture.size(), false);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        thin[i] = picture[i] && !thick[i];
    }
    return thin;
}

double ThinInkShare(const Picture& picture, int side) {
    const Picture thin = ThinInk(picture, side);
    const auto ink = std::count(picture.begin(), picture.end(), true);
    return ink == 0 ? 0 : static_cast<double>(std::count(thin.begin(), thin.end(), true)) / static_cast<double>(ink);
}

}  // namespace checker
