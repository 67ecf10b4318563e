#pragma once

#include "engine/core/Component.h"

namespace engine {

// Opacity for a whole subtree, and whether the subtree takes input.
class CanvasGroup : public Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    // Whether buttons and other controls in the subtree respond.
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Whether pointers can hit anything in the subtree.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

// Children are drawn only inside this object's graphic: its rectangle, or the outline of its sprite.
class Mask : public Component {
public:
    // Whether the masking graphic itself is drawn.
    bool showMaskGraphic() const { return m_show; }
    void SetShowMaskGraphic(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_show = true;
};

}  // namespace engine
