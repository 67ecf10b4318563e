/*
 * Builds a grid of images once and fills it with a crest's parts as often as needed. The index in
 * the returned vector is the stage id, so its order must stay as built.
 */
#include "crests/CrestPicture.h"

#include "crests/CommonScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

std::vector<engine::Image*> MakeCrestPicture(engine::GameObject& parent, float size, engine::Color color) {
    std::vector<engine::Image*> parts;
    const float part = size / 5;
    for (int stage = 0; stage < 25; ++stage) {
        // Offsets count from the middle tile, and rows go down as y falls: for size 100, stage 0
        // sits at (-40, 40), stage 12 at (0, 0) and stage 24 at (40, -40).
        const engine::Vec2 at{(static_cast<float>(stage % 5) - 2) * part, (2 - static_cast<float>(stage / 5)) * part};
        engine::Image& image = engine::ui::MakeImage(parent, "Part" + std::to_string(stage), at, {part, part}, color);
        image.SetPixelArt(true);
        image.SetRaycastTarget(false);
        parts.push_back(&image);
    }
    return parts;
}

void ShowCrest(const std::vector<engine::Image*>& parts, const CommonScript& common, const std::string& crest) {
    for (std::size_t stage = 0; stage < parts.size(); ++stage) {
        parts[stage]->SetSprite(
            common.GetKamonPartsSprite(crest, static_cast<int>(stage), StageKind::Open, StageState::Complete));
    }
}
