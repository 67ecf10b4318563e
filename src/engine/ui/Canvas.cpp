/*
 * Sizes canvases to the screen, finds them in the loaded scenes and converts between object and
 * world positions. Fit derives the scale, canvas size and screen map together, and the stored map
 * serves later pointer conversions until the next Fit. World positions go through canvas space,
 * whose origin is the canvas centre.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Canvas::Awake() {
    rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect().SetPivot({0.5f, 0.5f});
    rect().SetAnchoredPosition({0, 0});
    // Gives the canvas a usable size and map before it is fitted to a real screen.
    Fit({1920, 1080});
}

Affine2 Canvas::Fit(Vec2 screenSize) {
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    const Vec2 reference = scaler != nullptr ? scaler->referenceResolution() : Vec2{1920, 1080};
    const CanvasScaler::Mode mode = scaler != nullptr ? scaler->mode() : CanvasScaler::Mode::Fit;
    // The smaller ratio keeps the whole reference visible: 1920x1080 on 1280x1024 gives min(0.667,
    // 0.948) = 0.667.
    float scale = std::min(screenSize.x / reference.x, screenSize.y / reference.y);
    if (mode == CanvasScaler::Mode::MatchWidth) {
        scale = screenSize.x / reference.x;
    } else if (mode == CanvasScaler::Mode::MatchHeight) {
        scale = screenSize.y / reference.y;
    }
    // On that screen Fit keeps 1920x1080 and leaves bars of 152 pixels above and below, while
    // Expand grows the canvas to 1920x1536.
    const Vec2 size = mode == CanvasScaler::Mode::Fit ? reference : screenSize / scale;
    rect().SetSizeDelta(size);
    // Puts the canvas origin at the screen centre and flips y, which points up on the canvas and
    // down on the screen.
    m_toScreen = {scale, 0, 0, -scale, screenSize.x / 2, screenSize.y / 2};
    m_screenRect = {(screenSize.x - size.x * scale) / 2, (screenSize.y - size.y * scale) / 2, size.x * scale,
                    size.y * scale};
    return m_toScreen;
}

Canvas* Canvas::Main() {
    Engine& engine = Engine::Current();
    for (Scene* scene : {engine.activeScene(), &engine.persistentScene()}) {
        if (scene == nullptr) {
            continue;
        }
        for (const auto& root : scene->roots()) {
            if (auto* canvas = root->GetComponent<Canvas>()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::AllInDrawingOrder() {
    Engine& engine = Engine::Current();
    std::vector<Canvas*> canvases;
    for (Scene* scene : {engine.activeScene(), &engine.persistentScene()}) {
        if (scene == nullptr) {
            continue;
        }
        for (const auto& root : scene->roots()) {
            if (auto* canvas = root->GetComponent<Canvas>(); canvas != nullptr && root->activeSelf()) {
                canvases.push_back(canvas);
            }
        }
    }
    // A stable sort keeps canvases of equal order as collected: the active scene's before the
    // persistent one's, each in root order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

Vec2 WorldPosition(const GameObject& object) { return object.rect().CanvasPosition() / Canvas::kUnitsPerWorldUnit; }

Vec2 WorldPosition(const Component& component) { return WorldPosition(component.gameObject()); }

void SetWorldPosition(GameObject& object, Vec2 world) {
    const Vec2 canvas = world * Canvas::kUnitsPerWorldUnit;
    const GameObject* parent = object.parent();
    // The parent's inverse matrix brings the canvas point into the parent's space; a root is
    // already in canvas space.
    const Vec2 local = parent == nullptr ? canvas : parent->rect().CanvasMatrix().Inverse().Apply(canvas);
    RectTransform& rect = object.rect();
    // The local position is the anchored position plus an offset, which is taken off here. With
    // local 250 and anchored 50 the offset is 200, so a target of 300 needs an anchored 100.
    rect.SetAnchoredPosition(local - (rect.localPosition() - rect.anchoredPosition()));
}

}  // namespace engine
