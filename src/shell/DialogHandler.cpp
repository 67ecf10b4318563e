#include "shell/DialogHandler.h"

#include "shell/KeyRoles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/UiBuilder.h"
#include "shell/UiColors.h"

using namespace engine;

namespace {

int g_open = 0;

// The dialog's look, built once and kept for the app's life.
const Template& DialogTemplate() {
    static const Template dialog{"Dialog", [](GameObject& root) {
        root.rect().Stretch();
        Image& backdrop = root.AddComponent<Image>();
        backdrop.SetColor(ui_colors::kInk.WithAlpha(0.55f));
        Button& backdropButton = root.AddComponent<Button>();
        Selectable::Colors flat;
        flat.highlighted = flat.pressed = flat.selected = Color::White();
        backdropButton.SetColors(flat);

        GameObject& panel = ui::MakeObject(root, "Panel", {0, 0}, {1000, 560});
        panel.AddComponent<Image>().SetColor(ui_colors::kPaper);
        // Only the backdrop closes the dialog: a tap on the panel's title, text or gaps does nothing.
        panel.AddComponent<PointerBlocker>();
        ui::MakeImage(panel, "Band", {0, 230}, {1000, 100}, ui_colors::kIndigo).SetRaycastTarget(false);
        Text& title = ui::MakeText(panel, "Title", {0, 230}, {940, 100}, "", 50, ui_colors::kPaper);
        Text& text = ui::MakeText(panel, "Description", {0, 40}, {900, 240}, "", 38, ui_colors::kInk);
        text.SetWrap(true);
        text.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
        Button& ok = ui::MakeButton(panel, "OkButton", {-200, -190}, {340, 110}, "", 42, ui_colors::kVermilion,
                                    ui_colors::kPaper);
        Button& ng = ui::MakeButton(panel, "NgButton", {200, -190}, {340, 110}, "", 42, ui_colors::kIndigo,
                                    ui_colors::kPaper);

        // The outline of the button that has the keys' focus: four thin bars around it.
        GameObject& focus = ui::MakeObject(panel, "Focus", {-200, -190}, {340 + 28, 110 + 28});
        const float bar = 7;
        for (int side = 0; side < 4; ++side) {
            GameObject& edge = focus.AddChild("Edge" + std::to_string(side));
            const bool across = side < 2;
            const Vec2 at{across ? 0.5f : static_cast<float>(side - 2), across ? static_cast<float>(side) : 0.5f};
            edge.rect().SetAnchors(across ? Vec2{0, at.y} : Vec2{at.x, 0}, across ? Vec2{1, at.y} : Vec2{at.x, 1});
            edge.rect().SetPivot(at);
            edge.rect().SetSizeDelta(across ? Vec2{0, bar} : Vec2{bar, 0});
            Image& image = edge.AddComponent<Image>();
            image.SetColor(ui_colors::kGold);
            image.SetRaycastTarget(false);
        }

        DialogHandler& handler = root.AddComponent<DialogHandler>();
        handler._focus = &focus;
        handler._title = &title;
        handler._description = &text;
        handler._okButton = &ok;
        handler._ngButton = &ng;
        handler._background = &backdrop;
    }};
    return dialog;
}

// The canvas dialogs open on: above everything of the active scene.
GameObject& DialogCanvas() {
    Engine& engine = Engine::Current();
    if (GameObject* canvas = engine.activeScene()->Find("DialogCanvas")) {
        return *canvas;
    }
    GameObject& canvas = ui::MakeCanvas(*engine.activeScene(), "DialogCanvas", 100);
    if (Canvas* main = Canvas::Main(); main != nullptr && main != canvas.GetComponent<Canvas>()) {
        if (auto* scaler = main->gameObject().GetComponent<CanvasScaler>()) {
            canvas.GetComponent<CanvasScaler>()->SetMode(scaler->mode());
        }
    }
    return canvas;
}

void SetCaption(Button& button, const std::string& caption) {
    if (auto* label = button.gameObject().GetComponentInChildren<Text>()) {
        label->SetText(caption);
    }
}

}  // namespace

DialogHandler& DialogHandler::ShowDialog(const std::string& title, const std::string& description,
                                         const std::string& ok, const std::string& ng) {
    GameObject& root = Instantiate(DialogTemplate(), DialogCanvas());
    DialogHandler& dialog = *root.GetComponent<DialogHandler>();
    ++g_open;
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
        dialog._okButton->rect().SetAnchoredPosition({0, -190});
    } else if (dialog._ngButton != nullptr && dialog._okButton == nullptr) {
        dialog._ngButton->rect().SetAnchoredPosition({0, -190});
    }
    dialog.m_focused = dialog._okButton != nullptr ? dialog._okButton : dialog._ngButton;
    dialog.ShowFocus();
    return dialog;
}

int DialogHandler::OpenCount() { return g_open; }

void DialogHandler::Start() {
    Ref<DialogHandler> self(this);
    gameObject().GetComponent<Button>()->onClick().AddListener([self] {
        if (DialogHandler* d = self.get()) {
            d->CloseByBackdrop();
        }
    });
}

void DialogHandler::Close() {
    if (!m_closing) {
        m_closing = true;
        Destroy(gameObject());
    }
}

void DialogHandler::CloseByBackdrop() {
    if (m_closing) {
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

void DialogHandler::Update() {
    if (m_closing) {
        return;
    }
    for (const KeyEvent& key : Engine::Current().input().keyEvents()) {
        if (!key.down) {
            continue;
        }
        m_focusShown = true;
        if (const ArrowStep step = ArrowStepOf(key.key); step.x != 0) {
            if (Button* toward = step.x < 0 ? _okButton : _ngButton) {
                m_focused = toward;
            }
        } else if (IsConfirmKey(key.key)) {
            if (Button* focused = m_focused.get()) {
                focused->Press();
            } else {
                Close();
            }
            return;
        }
        if (IsBackKey(key.key) || key.key == "Pad Back") {
            CloseByBackdrop();
            return;
        }
    }
}

void DialogHandler::LateUpdate() {
    // A touch or a click hides the outline until the next key.
    if (!Engine::Current().input().pointersDown().empty()) {
        m_focusShown = false;
    }
    ShowFocus();
}

void DialogHandler::ShowFocus() {
    if (_focus == nullptr) {
        return;
    }
    Button* focused = m_focused.get();
    _focus->SetActive(m_focusShown && focused != nullptr);
    if (focused != nullptr) {
        _focus->rect().SetAnchoredPosition(focused->rect().anchoredPosition());
    }
}

void DialogHandler::OnDestroy() {
    --g_open;
    if (onDestroyed) {
        onDestroyed();
    }
}
