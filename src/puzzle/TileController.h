#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "model/Board.h"

// One cell of the grid: shows the sprite of its state and owns the cell's flash.
class TileController : public engine::Component {
public:
    engine::GameObject* _animeObject = nullptr;  // the flash overlay, set in the template
    std::shared_ptr<const engine::Sprite> nothingSprite, crossSprite, boxSprite;

    void Init(Board::State tileStatus, int x, int y, float tilesize);
    // Stores the state and shows its sprite; Any keeps the sprite shown.
    void SetStatus(Board::State tileStatus, bool isChange);
    // Flashes after timing seconds: up to half opacity, a hold, and back.
    void StartAnime(float timing);
    void CancelAnime();
    Board::State tileStatus() const { return _tileStatus; }
    bool animating() const { return _sequence != nullptr; }
    float flashAlpha() const { return _anime->color().a; }

protected:
    void Awake() override;

private:
    Board::State _tileStatus = Board::State::Nothing;
    engine::Image* _image = nullptr;
    engine::Image* _anime = nullptr;
    std::shared_ptr<engine::Sequence> _sequence;
};
