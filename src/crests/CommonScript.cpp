/*
 * Pairs the placeholder sprites held in the fields with the part images of the crest atlas and
 * picks one of the two for a stage. LoadPlaceholders has to run before an incomplete stage is
 * drawn, because GetKamonPartsSprite hands out the fields as they stand, and they are null until
 * loaded.
 */
#include "crests/CommonScript.h"

#include "const/CO.h"
#include "engine/res/Resources.h"
#include "model/LevelLoader.h"

void CommonScript::LoadPlaceholders() {
    auto load = [](const char* name) { return engine::Resources::LoadSprite(std::string("ui/placeholders/") + name); };
    _SpriteTarget = load("_SpriteTarget");
    _SpriteHatenaH = load("_SpriteHatenaH");
    _SpriteHatenaV = load("_SpriteHatenaV");
    _SpriteHatenaHV = load("_SpriteHatenaHV");
    _SpriteTargetHanten = load("_SpriteTargetHanten");
}

std::shared_ptr<const engine::Sprite> CommonScript::GetKamonPartsSprite(const std::string& kamonName, int stageId,
                                                                        StageKind stageKind,
                                                                        StageState stageStates) const {
    const auto atlas = engine::Resources::LoadAtlas(CO::KAMON_ATLAS_PATH);
    // The part is fetched before the kind is looked at, so the atlas is needed even when a
    // placeholder is returned.
    const auto part = atlas->GetSprite(LevelLoader::imageName(kamonName, stageId));
    std::shared_ptr<const engine::Sprite> placeholder;
    switch (stageKind) {
        case StageKind::Target: placeholder = _SpriteTarget; break;
        case StageKind::Horizontal: placeholder = _SpriteHatenaH; break;
        case StageKind::Vertical: placeholder = _SpriteHatenaV; break;
        case StageKind::HorizontalVertical: placeholder = _SpriteHatenaHV; break;
        case StageKind::TargetHanten: placeholder = _SpriteTargetHanten; break;
        default: return part;  // Open, and any kind outside the list
    }
    // Only Incomplete hides the part: an incomplete Horizontal stage gives _SpriteHatenaH, and the
    // same stage once complete gives its part.
    return stageStates != StageState::Incomplete ? part : placeholder;
}
