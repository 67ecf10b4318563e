/*
 * Builds the grid of tiles for a game and routes calls for a cell to its tile. Init comes first:
 * it stores the game that ChangeTileStatus reads and fills the table that tile() searches.
 */
#include "puzzle/TilesAreaController.h"

#include "engine/core/GameObject.h"
#include "puzzle/TileController.h"

using engine::GameObject;

void TilesAreaController::Init(Picmi& game, float tilesize) {
    _game = &game;
    rect().SetSizeDelta({static_cast<float>(game.width()) * tilesize, static_cast<float>(game.height()) * tilesize});
    for (auto& column : _tiles) {
        for (GameObject* tile : column) {
            engine::Destroy(*tile);
        }
    }
    // The outer index is the column: a grid 10 wide and 5 high gives 10 vectors of 5 pointers,
    // null until the loops below fill them.
    _tiles.assign(static_cast<size_t>(game.width()), std::vector<GameObject*>(static_cast<size_t>(game.height())));
    for (int y = 0; y < game.height(); ++y) {
        for (int x = 0; x < game.width(); ++x) {
            GameObject& tile = engine::Instantiate(_tileTemplate, gameObject());
            tile.GetComponent<TileController>()->Init(game.stateAt(x, y), x, y, tilesize);
            _tiles[static_cast<size_t>(x)][static_cast<size_t>(y)] = &tile;
        }
    }
}

TileController& TilesAreaController::tile(int x, int y) const {
    // Both indexes are range-checked, so a cell outside the grid throws instead of reading stray
    // memory.
    return *_tiles.at(static_cast<size_t>(x)).at(static_cast<size_t>(y))->GetComponent<TileController>();
}

void TilesAreaController::ChangeTileStatus(int x, int y) { tile(x, y).SetStatus(_game->stateAt(x, y), false); }

void TilesAreaController::StartAnime(int x, int y, float timing) { tile(x, y).StartAnime(timing); }

void TilesAreaController::CancelAnime(int x, int y) { tile(x, y).CancelAnime(); }
