/*
 * Maps a time fraction to eased progress with one polynomial per curve, all running from 0 to 1.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // The halves meet at t = 0.5, where both formulas give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4 * t * t * t;
            }
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        // Overshoots before settling: t = 0.5 gives u = -0.5 and a result of about 1.088.
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
    }
    return t;
}

}  // namespace engine
