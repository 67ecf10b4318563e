/*
 * Builds the common frame of a dialog and handles its closing. MakeFrame puts the backdrop's
 * Button on the dialog's own object, where CloseOnBackdrop later looks it up, so the frame has to
 * come first. Opened and OnDestroy form a pair that keeps the count of open dialogs right.
 */
#include "shell/ModalDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/UiBuilder.h"
#include "shell/DialogCanvas.h"
#include "shell/UiColors.h"

using namespace engine;

GameObject& ModalDialog::MakeFrame(GameObject& root, Vec2 panelSize, float titleY, Image*& backdrop, float bandHeight) {
    root.rect().Stretch();
    backdrop = &root.AddComponent<Image>();
    backdrop->SetColor(ui_colors::kInk.WithAlpha(0.55f));
    Button& backdropButton = root.AddComponent<Button>();
    Selectable::Colors flat;
    // White for these states keeps the backdrop from changing its tint when it is pointed at or
    // pressed.
    flat.highlighted = flat.pressed = flat.selected = Color::White();
    backdropButton.SetColors(flat);
    GameObject& panel = ui::MakeObject(root, "Panel", {0, 0}, panelSize);
    panel.AddComponent<Image>().SetColor(ui_colors::kPaper);
    // Only the backdrop closes the dialog: a tap on the panel does nothing.
    panel.AddComponent<PointerBlocker>();
    ui::MakeImage(panel, "Band", {0, titleY}, {panelSize.x, bandHeight}, ui_colors::kIndigo).SetRaycastTarget(false);
    return panel;
}

void ModalDialog::Opened() { DialogCanvas::Opened(); }

void ModalDialog::CloseOnBackdrop() {
    Ref<ModalDialog> self(this);
    gameObject().GetComponent<Button>()->onClick().AddListener([self] {
        if (ModalDialog* d = self.get()) {
            d->OnBackdrop();
        }
    });
}

void ModalDialog::Close() {
    // A second tap or a key press after the first finds the flag set, so Destroy is asked for
    // once.
    if (!m_closing) {
        m_closing = true;
        Destroy(gameObject());
    }
}

void ModalDialog::OnDestroy() {
    // An override of OnDestroy must call this one, or the count stays too high and the callback is
    // lost.
    DialogCanvas::Closed();
    if (onDestroyed) {
        onDestroyed();
    }
}
