#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/RenderVersion.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha != m_alpha) {
        m_alpha = alpha;
        RenderVersion::Touch();
    }
}

void Mask::SetShowMaskGraphic(bool show) {
    m_show = show;
    RenderVersion::Touch();
}

void Mask::OnEnable() { RenderVersion::Touch(); }
void Mask::OnDisable() { RenderVersion::Touch(); }

}  // namespace engine
