/*
 * Draws one grid cell and runs its flash on a separate overlay image. Awake finds both images,
 * which Init, SetStatus and the flash methods then use.
 */
#include "puzzle/TileController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "puzzle/Flash.h"

void TileController::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    _anime = _animeObject != nullptr ? _animeObject->GetComponent<engine::Image>() : nullptr;
}

void TileController::Init(Board::State tileStatus, int x, int y, float tilesize) {
    gameObject().SetAsFirstSibling();
    // y is negated because rows go down: cell (2, 3) at size 30 lies at (60, -90).
    rect().PlaceTopLeft({static_cast<float>(x) * tilesize, -static_cast<float>(y) * tilesize}, {tilesize, tilesize});
    rect().SetLocalScale({1, 1});
    SetStatus(tileStatus, false);
}

void TileController::SetStatus(Board::State tileStatus, bool) {
    _tileStatus = tileStatus;
    switch (tileStatus) {
        case Board::State::Box: _image->SetSprite(boxSprite); break;
        case Board::State::Cross: _image->SetSprite(crossSprite); break;
        case Board::State::Nothing: _image->SetSprite(nothingSprite); break;
        default: break;
    }
}

void TileController::StartAnime(float timing) {
    // Ends a running flash first, so that two sequences never fade the same overlay.
    CancelAnime();
    engine::Ref<TileController> self(this);
    _sequence = StartFlash(*_anime, timing, [self] {
        if (TileController* tile = self.get()) {
            // Clears the finished sequence, which makes animating() false again.
            tile->CancelAnime();
        }
    });
}

void TileController::CancelAnime() { StopFlash(*_anime, _sequence); }
