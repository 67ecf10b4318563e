#include "shell/DialogCanvas.h"
#include "shell/FocusOutline.h"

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
    // Scaled as the screen's own canvas, and grown to the whole screen so that a backdrop covers it
    // edge to edge.
    canvas.GetComponent<engine::CanvasScaler>()->SetMode(engine::CanvasScaler::Mode::Expand);
    AddHoverOutline(canvas);
    return canvas;
}

void DialogCanvas::Opened() { ++g_open; }
void DialogCanvas::Closed() { --g_open; }
int DialogCanvas::OpenCount() { return g_open; }
