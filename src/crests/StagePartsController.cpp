/*
 * Gives the map one place to change and read a tile's look, touch and stage number. Awake looks
 * the components up once, and the methods that pass values on to them count on it having run.
 * Overlay, mask, picture and container are required, while the texts and the point image are
 * optional and their setters skip what is absent. The stage number is kept in the tile's container
 * rather than in a field, so whatever reads that container sees the same value.
 */
#include "crests/StagePartsController.h"

#include "crests/TileParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void StagePartsController::Awake() {
    engine::Required(_imageGoldObject, "StagePartsController._imageGoldObject");
    _imageGold = &engine::RequiredComponent<engine::Image>(_imageGoldObject, "StagePartsController._imageGold");
    if (_pointTextObject != nullptr) {
        _pointText = _pointTextObject->GetComponent<engine::Text>();
    }
    if (_levelTextObject != nullptr) {
        _levelText = _levelTextObject->GetComponent<engine::Text>();
    }
    _mask = &engine::RequiredComponent<engine::Mask>(&gameObject(), "StagePartsController._mask");
    _spriteRenderer = &engine::RequiredComponent<engine::Image>(&gameObject(), "StagePartsController._spriteRenderer");
    _con = &engine::RequiredComponent<engine::fsm::ParameterContainer>(&gameObject(), "StagePartsController._con");
    // Defined only when absent, so a stage number already in the container is not put back to 0.
    if (!_con->Has(TileParam::StageId)) {
        _con->Define(TileParam::StageId, 0);
    }
}

void StagePartsController::SetLevel(int level) {
    // A level outside 1 to 5 becomes 0, so 6 hides the stars just as 0 does, and level() then
    // answers 0.
    _level = level >= 1 && level <= 5 ? level : 0;
    if (_levelText != nullptr) {
        _levelText->SetText(StarsOf(_level));
        _levelText->gameObject().SetActive(_level > 0);
    }
}

// Sets no upper limit of its own: 3 gives three stars and 7 would give seven, while a negative
// level gives an empty string. SetLevel limits the value before it calls this.
std::string StagePartsController::StarsOf(int level) {
    std::string stars;
    for (int i = 0; i < level; ++i) {
        stars += "\u2605";
    }
    return stars;
}

void StagePartsController::SetMask(bool value) { _mask->SetEnabled(value); }

void StagePartsController::SetSprite(std::shared_ptr<const engine::Sprite> value) {
    _spriteRenderer->SetSprite(std::move(value));
}

// This flag also steers the keys: StageKeys reads it back through raycastTarget() to decide
// whether a tile can be touched.
void StagePartsController::SetRaycastTarget(bool value) { _spriteRenderer->SetRaycastTarget(value); }

void StagePartsController::SetStageId(int value) { _con->Set(TileParam::StageId, value); }

void StagePartsController::SetImageGoldActive(bool value) { _imageGoldObject->SetActive(value); }

void StagePartsController::SetImageGoldColor(engine::Color value) { _imageGold->SetColor(value); }

// Switches the object, while SetPointTextText writes to the Text on it, so each tests its own
// pointer.
void StagePartsController::SetPointTextActive(bool value) {
    if (_pointTextObject != nullptr) {
        _pointTextObject->SetActive(value);
    }
}

void StagePartsController::SetPointTextText(const std::string& value) {
    if (_pointText != nullptr) {
        _pointText->SetText(value);
    }
}

void StagePartsController::SetPointImageActive(bool value) {
    if (_pointImageObject != nullptr) {
        _pointImageObject->SetActive(value);
    }
}

bool StagePartsController::masked() const { return _mask->enabled(); }
bool StagePartsController::raycastTarget() const { return _spriteRenderer->raycastTarget(); }
bool StagePartsController::imageGoldActive() const { return _imageGoldObject->activeSelf(); }
engine::Color StagePartsController::imageGoldColor() const { return _imageGold->color(); }
const std::shared_ptr<const engine::Sprite>& StagePartsController::sprite() const { return _spriteRenderer->sprite(); }
int StagePartsController::stageId() const { return _con->Get(TileParam::StageId); }
