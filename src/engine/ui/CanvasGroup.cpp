/*
 * Reports changes that affect drawing to RenderVersion, with the attached object; alpha is clamped
 * first, so 1.5 is passed on as 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/RenderVersion.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { RenderVersion::Set(m_alpha, std::clamp(alpha, 0.0f, 1.0f), attachedTo()); }

void Mask::SetShowMaskGraphic(bool show) { RenderVersion::Set(m_show, show, attachedTo()); }

void Mask::OnEnable() { RenderVersion::Touch(attachedTo()); }
void Mask::OnDisable() { RenderVersion::Touch(attachedTo()); }

}  // namespace engine
