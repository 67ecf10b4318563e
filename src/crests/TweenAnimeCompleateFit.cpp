/*
 * Turns a stage number into a tile position and shrinks the picture there by scale rather than by
 * size, with the move joined to the scaling so that one completion ends both.
 */
#include "crests/TweenAnimeCompleateFit.h"

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

void TweenAnimeCompleateFit::OnStateAwake() { engine::Required(_target, "TweenAnimeCompleateFit._target"); }

void TweenAnimeCompleateFit::OnStateBegin() {
    const int stage = _ClearStageId.Value();
    // Stages count along the rows: stage STAGE_WIDTH_BLOCK + 1 is column 1 of row 1.
    _xx = stage % CO::STAGE_WIDTH_BLOCK;
    _yy = stage / CO::STAGE_WIDTH_BLOCK;
    engine::RectTransform& rect = _target->rect();
    // A picture of no size has nothing to scale: it takes the tile's size directly.
    if (rect.sizeDelta().x <= 0 || rect.sizeDelta().y <= 0) {
        rect.SetSizeDelta({CO::STAGE_TILE_SIZE, CO::STAGE_TILE_SIZE});
    }
    // Read after the fallback above, so neither divisor below is zero. A 550 wide picture on a 90
    // wide tile ends at scale 0.164.
    const engine::Vec2 size = rect.sizeDelta();
    const engine::Vec2 tile{CO::STAGE_TILE_ORIGIN.x + CO::STAGE_TILE_SIZE * static_cast<float>(_xx),
                            CO::STAGE_TILE_ORIGIN.y - CO::STAGE_TILE_SIZE * static_cast<float>(_yy)};
    const float sec = _sec.Value();
    auto sequence = engine::Engine::Current().tweens().CreateSequence();
    sequence->Append(Eased(engine::ScaleTo(*_target, {CO::STAGE_TILE_SIZE / size.x, CO::STAGE_TILE_SIZE / size.y}, sec),
                           engine::Ease::InBack));
    sequence->Join(Eased(engine::MoveTo(*_target, tile, sec), engine::Ease::InBack));
    sequence->OnComplete([this] { OnEndAnime(); });
}
