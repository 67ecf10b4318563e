#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/res/SpriteAtlas.h"

namespace engine {
class GameObject;
class Image;
class Mask;
class Text;
}  // namespace engine
namespace engine::fsm {
class ParameterContainer;
}

// One stage tile of the crest map: its picture (which takes the touches), the mask that clips the
// overlay to the picture's outline, the overlay ("gold") and the tile's own container with its stage.
class StagePartsController : public engine::Component {
public:
    engine::GameObject* _imageGoldObject = nullptr;
    engine::GameObject* _pointTextObject = nullptr;
    engine::GameObject* _pointImageObject = nullptr;
    engine::GameObject* _levelTextObject = nullptr;  // optional: the stage's difficulty as stars

    void SetMask(bool value);
    void SetSprite(std::shared_ptr<const engine::Sprite> value);
    void SetRaycastTarget(bool value);
    // Writes "StageId" into the tile's own container.
    void SetStageId(int value);
    void SetImageGoldActive(bool value);
    void SetImageGoldColor(engine::Color value);
    void SetPointTextActive(bool value);
    void SetPointTextText(const std::string& value);
    void SetPointImageActive(bool value);
    // Shows the stage's difficulty as that many stars, 1 to 5; hides them for 0.
    void SetLevel(int level);
    // A difficulty as the stars that show it: level black stars, none for 0.
    static std::string StarsOf(int level);

    // What the tile shows and does, for the map's keys and for tests.
    bool masked() const;
    bool raycastTarget() const;
    bool imageGoldActive() const;
    engine::Color imageGoldColor() const;
    const std::shared_ptr<const engine::Sprite>& sprite() const;
    int stageId() const;
    int level() const { return _level; }

protected:
    void Awake() override;

private:
    engine::Image* _imageGold = nullptr;
    engine::Text* _pointText = nullptr;
    engine::Text* _levelText = nullptr;
    int _level = 0;
    engine::Mask* _mask = nullptr;
    engine::Image* _spriteRenderer = nullptr;
    engine::fsm::ParameterContainer* _con = nullptr;
};
