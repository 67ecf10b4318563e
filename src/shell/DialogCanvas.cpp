#include "shell/DialogCanvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

namespace {
int g_open = 0;
}

engine::GameObject& DialogCanvas::Get() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine::GameObject* canvas = engine.activeScene()->Find("DialogCanvas")) {
        return *canvas;
    }
    engine::GameObject& canvas = engine::ui::MakeCanvas(*engine.activeScene(), "DialogCanvas", 100);
    if (engine::Canvas* main = engine::Canvas::Main(); main != nullptr && main != canvas.GetComponent<engine::Canvas>()) {
        if (auto* scaler = main->gameObject().GetComponent<engine::CanvasScaler>()) {
            canvas.GetComponent<engine::CanvasScaler>()->SetMode(scaler->mode());
        }
    }
    return canvas;
}

void DialogCanvas::Opened() { ++g_open; }
void DialogCanvas::Closed() { --g_open; }
int DialogCanvas::OpenCount() { return g_open; }
