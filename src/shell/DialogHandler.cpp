#include "shell/DialogHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/UiBuilder.h"
#include "shell/DialogCanvas.h"
#include "engine/ui/FocusGroup.h"
#include "shell/FocusOutline.h"
#include "shell/ModalDialog.h"
#include "shell/UiColors.h"

using namespace engine;

namespace {

// The layout, from the panel's centre: the text fills its box (it wraps and keeps whole words), the
// buttons are 132 units tall, a finger's size.
constexpr Vec2 kPanelSize{1040, 600};
constexpr float kTitleY = 250;
constexpr Vec2 kTextSize{980, 240};
constexpr float kButtonX = 220;
constexpr float kButtonY = -195;
constexpr Vec2 kButtonSize{380, 132};

// The dialog's look, built once and kept for the app's life.
const Template& DialogTemplate() {
    static const Template dialog{"Dialog", [](GameObject& root) {
        Image* backdrop = nullptr;
        GameObject& panel = ModalDialog::MakeFrame(root, kPanelSize, kTitleY, backdrop, 100);
        Text& title = ui::MakeText(panel, "Title", {0, kTitleY}, {940, 100}, "", 50, ui_colors::kPaper);
        Text& text = ui::MakeText(panel, "Description", {0, 50}, kTextSize, "", 38, ui_colors::kInk);
        text.SetWrap(true);
        text.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
        Button& ok = ui::MakeButton(panel, "OkButton", {-kButtonX, kButtonY}, kButtonSize, "", 42, ui_colors::kVermilion,
                                    ui_colors::kPaper);
        Button& ng = ui::MakeButton(panel, "NgButton", {kButtonX, kButtonY}, kButtonSize, "", 42, ui_colors::kIndigo,
                                    ui_colors::kPaper);

        // The outline of the button that has the keys' focus.
        GameObject& focus = MakeFocusOutline(panel);

        DialogHandler& handler = root.AddComponent<DialogHandler>();
        handler._focus = &focus;
        handler._title = &title;
        handler._description = &text;
        handler._okButton = &ok;
        handler._ngButton = &ng;
        handler._background = backdrop;
    }};
    return dialog;
}

void SetCaption(Button& button, const std::string& caption) {
    if (auto* label = button.gameObject().GetComponentInChildren<Text>(true)) {
        label->SetText(caption);
    }
}

}  // namespace

DialogHandler& DialogHandler::ShowDialog(const std::string& title, const std::string& description,
                                         const std::string& ok, const std::string& ng) {
    GameObject& root = Instantiate(DialogTemplate(), DialogCanvas::Get());
    DialogHandler& dialog = *root.GetComponent<DialogHandler>();
    Opened();
    dialog._title->SetText(title);
    dialog._description->SetText(description);
    Ref<DialogHandler> self(&dialog);
    auto button = [&](Button*& field, const std::string& caption) {
        if (caption.empty()) {
            Destroy(field->gameObject());
            field->gameObject().SetActive(false);
            field = nullptr;
            return;
        }
        SetCaption(*field, caption);
        field->onClick().AddListener([self] {
            if (DialogHandler* d = self.get()) {
                d->Close();
            }
        });
    };
    button(dialog._okButton, ok);
    button(dialog._ngButton, ng);
    // A single button sits in the middle.
    if (dialog._okButton != nullptr && dialog._ngButton == nullptr) {
        dialog._okButton->rect().SetAnchoredPosition({0, kButtonY});
    } else if (dialog._ngButton != nullptr && dialog._okButton == nullptr) {
        dialog._ngButton->rect().SetAnchoredPosition({0, kButtonY});
    }
    // Keys: Left and Right between the buttons, opening on the confirming one; back gives the
    // declining answer; a confirm key with no button closes.
    FocusGroup& keys = root.AddComponent<FocusGroup>();
    keys.SetModal(true);
    keys.SetTargets({dialog._okButton, dialog._ngButton});
    keys.FocusIndex(dialog._okButton != nullptr ? 0 : 1);
    keys.SetOutline(dialog._focus);
    // A confirming key in the dialog's first moment is a second press meant for what opened it (a
    // quick double Return would spend points): it is let pass. A tap on a button is always taken.
    const double openedAt = Engine::Current().time().Now(TimeKind::Unscaled);
    keys.SetConfirmHandler([self, openedAt](Selectable* target) {
        if (Engine::Current().time().Now(TimeKind::Unscaled) - openedAt < kConfirmAfterSeconds) {
            return true;
        }
        if (DialogHandler* d = self.get(); d != nullptr && target == nullptr) {
            d->Close();
            return true;
        }
        return false;
    });
    keys.SetBack(
        [self] {
            if (DialogHandler* d = self.get()) {
                d->CloseByBackdrop();
            }
        },
        true);
    keys.Open();
    return dialog;
}

int DialogHandler::OpenCount() { return DialogCanvas::OpenCount(); }

void DialogHandler::Start() { CloseOnBackdrop(); }

void DialogHandler::CloseByBackdrop() {
    if (closing()) {
        return;
    }
    Button* declining = _ngButton != nullptr ? _ngButton : _okButton;
    // The button's first listener is the dialog's own close; any more belong to a waiting flow.
    if (declining != nullptr && declining->onClick().count() > 1) {
        declining->Press();
    } else {
        Close();
    }
}

