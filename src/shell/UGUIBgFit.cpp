/*
 * Start finds the canvas scaler and the rect when none were given, then Fit sizes both. Update
 * compares the screen size with the last fitted one and calls Fit again only when they differ.
 */
#include "shell/UGUIBgFit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"

void UGUIBgFit::Start() {
    if (_scaler == nullptr) {
        if (engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>()) {
            _scaler = canvas->gameObject().GetComponent<engine::CanvasScaler>();
        }
    }
    if (_rectTr == nullptr) {
        _rectTr = &rect();
    }
    Fit(engine::Engine::Current().input().screenSize());
}

void UGUIBgFit::Update() {
    const engine::Vec2 screen = engine::Engine::Current().input().screenSize();
    if (screen != m_fitted) {
        Fit(screen);
    }
}

void UGUIBgFit::Fit(engine::Vec2 screen) {
    if (_scaler == nullptr || _rectTr == nullptr || screen.x <= 0 || screen.y <= 0) {
        return;
    }
    m_fitted = screen;
    const engine::Vec2 size = _rectTr->sizeDelta();
    // A rect without height cannot give a ratio, so the previous one stays.
    if (size.y > 0) {
        _imgRatio = size.x / size.y;
    }
    const float w = screen.x, h = screen.y;
    // A square image on a 1920x1080 screen takes this branch: 1.78 >= 1, so it becomes 1920x1920
    // and overflows vertically by 840.
    if (w / h >= _imgRatio) {
        _scaler->SetReferenceResolution({w, w});
        _scaler->SetMode(engine::CanvasScaler::Mode::MatchWidth);
        _rectTr->SetSizeDelta({w, w / _imgRatio});
    } else {
        _scaler->SetReferenceResolution({h, h});
        _scaler->SetMode(engine::CanvasScaler::Mode::MatchHeight);
        _rectTr->SetSizeDelta({_imgRatio * h, h});
    }
}
