/*
 * Maps grid positions to tile objects and forwards state changes and flashes to them.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "model/Picmi.h"

class TileController;

// The grid area: one tile object per cell.
class TilesAreaController : public engine::Component {
public:
    engine::Template _tileTemplate;

    // Replaces tiles from an earlier call; the game must outlive its use here, as only its address
    // is kept.
    void Init(Picmi& game, float tilesize);
    void ChangeTileStatus(int x, int y);
    void StartAnime(int x, int y, float timing);
    void CancelAnime(int x, int y);
    TileController& tile(int x, int y) const;

private:
    std::vector<std::vector<engine::GameObject*>> _tiles;  // [x][y]
    Picmi* _game = nullptr;
};
