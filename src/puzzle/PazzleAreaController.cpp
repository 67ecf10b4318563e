/*
 * Plays the closing fades of a solved puzzle and records when they are over. Awake looks up the
 * canvas groups that OnClear animates, so it has to run first. OnClear chains the fades in one
 * sequence, and the end of the tiles' fade sets the flag that GetframeOutEnd reports.
 */
#include "puzzle/PazzleAreaController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fades.h"
#include "engine/ui/Image.h"

void PazzleAreaController::Awake() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    _completeArea_canvasGroup = &engine::RequiredComponent<engine::CanvasGroup>(_completeArea, "PazzleAreaController._completeArea");
    _completeArea_image = &engine::RequiredComponent<engine::Image>(_completeArea, "PazzleAreaController._completeArea");
    _recordHintsArea_canvasGroup = &engine::RequiredComponent<engine::CanvasGroup>(_recordHintsArea, "PazzleAreaController._recordHintsArea");
    _columnHintsArea_canvasGroup = &engine::RequiredComponent<engine::CanvasGroup>(_columnHintsArea, "PazzleAreaController._columnHintsArea");
    _tilesArea_canvasGroup = &engine::RequiredComponent<engine::CanvasGroup>(_tilesArea, "PazzleAreaController._tilesArea");
}

void PazzleAreaController::OnClear() {
    auto fade = [](engine::CanvasGroup* group, float to, float seconds) {
        auto tween = engine::FadeTo(*group, to, seconds);
        tween->SetEase(engine::Ease::OutQuad);
        return tween;
    };
    auto tiles = fade(_tilesArea_canvasGroup, 0, kTilesFadeSeconds);
    // The callback holds a Ref and tests it, because the tween may finish after this component is
    // gone.
    engine::Ref<PazzleAreaController> self(this);
    tiles->OnComplete([self] {
        if (PazzleAreaController* area = self.get()) {
            area->SetframeOutEnd();
        }
    });
    // Append waits for the picture, and Join runs the hints' fades alongside the tiles. The
    // picture takes 0.25 s and the rest 0.45 s, so the flag is set after about 0.7 s. The three
    // later fades last equally long, so the tiles' end stands for them all.
    auto sequence = engine::Engine::Current().tweens().CreateSequence();
    sequence->Append(fade(_completeArea_canvasGroup, 1, kPictureFadeSeconds))
        .Append(tiles)
        .Join(fade(_recordHintsArea_canvasGroup, 0, kTilesFadeSeconds))
        .Join(fade(_columnHintsArea_canvasGroup, 0, kTilesFadeSeconds));
}
