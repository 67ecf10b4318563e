#pragma once

#include <memory>
#include <string>

#include "records/KamonTypes.h"
#include "engine/core/Component.h"
#include "engine/res/SpriteAtlas.h"

// Chooses the picture a stage shows: its part image, or the placeholder of its kind while it is
// incomplete.
class CommonScript : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> _SpriteTarget, _SpriteHatenaH, _SpriteHatenaV, _SpriteHatenaHV,
        _SpriteTargetHanten;

    // Loads the five placeholders from the assets.
    void LoadPlaceholders();
    std::shared_ptr<const engine::Sprite> GetKamonPartsSprite(const std::string& kamonName, int stageId,
                                                              StageKind stageKind, StageState stageStates) const;
};
