#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The candidate a focus moving from `from` in `direction` (a unit step: {1, 0} right, {0, 1} up)
// lands on: the nearest one lying that way, nearness along the direction counting half as much as
// distance across it. Returns -1 when none lies that way. Positions share one space, y up.
inline int NearestInDirection(Vec2 from, const std::vector<Vec2>& candidates, Vec2 direction) {
    int best = -1;
    float bestScore = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Vec2 d{candidates[i].x - from.x, candidates[i].y - from.y};
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = d.x * direction.y - d.y * direction.x;
        if (along <= 1e-3f) {
            continue;
        }
        const float score = along + 2 * (across < 0 ? -across : across);
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

}  // namespace engine
