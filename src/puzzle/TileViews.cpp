/*
 * Implements the flash shared by the views, the single tile and the grid of tiles. StartFlash
 * builds a timed fade on an overlay and StopFlash ends it; a tile keeps the sequence between the
 * two calls. The grid creates its tiles from a template and passes each state change or flash to
 * the tile at (x, y).
 */
#include "puzzle/TileViews.h"

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Fades.h"

using engine::GameObject;

// Waits for timing, fades up, holds and fades back to 0, then calls done. The caller keeps the
// returned sequence, as StopFlash needs it to end the flash early.
std::shared_ptr<engine::Sequence> StartFlash(engine::Image& overlay, float timing, std::function<void()> done) {
    auto alpha = [&overlay](float to, float seconds) {
        auto tween = engine::FadeTo(overlay, to, seconds);
        tween->SetEase(engine::Ease::OutQuad);
        return tween;
    };
    auto sequence = engine::Engine::Current().tweens().CreateSequence();
    sequence->AppendInterval(timing)
        .Append(alpha(CO::SOLVED_ALPHA, CO::SOLVED_MAX_DELAY))
        .AppendInterval(CO::SOLVED_MAX_KEEP)
        .Append(alpha(0, CO::SOLVED_MIN_DELAY));
    sequence->OnComplete(std::move(done));
    return sequence;
}

// Takes the pointer by reference so that the owner's copy is emptied too. With no sequence it only
// hides the overlay, so it can be called at any time.
void StopFlash(engine::Image& overlay, std::shared_ptr<engine::Sequence>& sequence) {
    overlay.SetAlpha(0);
    if (sequence) {
        sequence->Kill();
        sequence.reset();
    }
}

void TileController::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    _anime = _animeObject != nullptr ? _animeObject->GetComponent<engine::Image>() : nullptr;
}

void TileController::Init(Board::State tileStatus, int x, int y, float tilesize) {
    gameObject().SetAsFirstSibling();
    rect().PlaceTopLeft({static_cast<float>(x) * tilesize, -static_cast<float>(y) * tilesize}, {tilesize, tilesize});
    rect().SetLocalScale({1, 1});
    SetStatus(tileStatus, false);
}

void TileController::SetStatus(Board::State tileStatus, bool) {
    // Stored before the switch, so a state without a sprite of its own is still reported by
    // tileStatus().
    _tileStatus = tileStatus;
    switch (tileStatus) {
        case Board::State::Box: _image->SetSprite(boxSprite); break;
        case Board::State::Cross: _image->SetSprite(crossSprite); break;
        case Board::State::Nothing: _image->SetSprite(nothingSprite); break;
        default: break;
    }
}

void TileController::StartAnime(float timing) {
    CancelAnime();
    engine::Ref<TileController> self(this);
    _sequence = StartFlash(*_anime, timing, [self] {
        // The callback may run after the tile is gone, so it goes through a ref and tests it.
        if (TileController* tile = self.get()) {
            tile->CancelAnime();
        }
    });
}

void TileController::CancelAnime() { StopFlash(*_anime, _sequence); }

void TilesAreaController::Init(Picmi& game, float tilesize) {
    _game = &game;
    rect().SetSizeDelta({static_cast<float>(game.width()) * tilesize, static_cast<float>(game.height()) * tilesize});
    // Old tiles are destroyed before assign drops the pointers to them, which lets Init run again
    // for another game.
    for (auto& column : _tiles) {
        for (GameObject* tile : column) {
            engine::Destroy(*tile);
        }
    }
    _tiles.assign(static_cast<size_t>(game.width()), std::vector<GameObject*>(static_cast<size_t>(game.height())));
    for (int y = 0; y < game.height(); ++y) {
        for (int x = 0; x < game.width(); ++x) {
            GameObject& tile = engine::Instantiate(_tileTemplate, gameObject());
            // A tile starts with the model's current state, so a grid that is already partly
            // filled shows at once.
            tile.GetComponent<TileController>()->Init(game.stateAt(x, y), x, y, tilesize);
            _tiles[static_cast<size_t>(x)][static_cast<size_t>(y)] = &tile;
        }
    }
}

TileController& TilesAreaController::tile(int x, int y) const {
    // at() throws on a position outside the grid; a negative one turns into a huge index and
    // throws as well.
    return *_tiles.at(static_cast<size_t>(x)).at(static_cast<size_t>(y))->GetComponent<TileController>();
}

void TilesAreaController::ChangeTileStatus(int x, int y) { tile(x, y).SetStatus(_game->stateAt(x, y), false); }

void TilesAreaController::StartAnime(int x, int y, float timing) { tile(x, y).StartAnime(timing); }

void TilesAreaController::CancelAnime(int x, int y) { tile(x, y).CancelAnime(); }
