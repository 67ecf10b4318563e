/*
 * Looks up the image and the rectangle once at awake and sets them afresh on each entry. Both
 * pointers are used unchecked later, so awake must have run first.
 */
#include "crests/DisplayCompleateImage.h"

#include <algorithm>

#include "const/CO.h"
#include "crests/CommonScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Image.h"

void DisplayCompleateImage::OnStateAwake() {
    engine::Required(common, "DisplayCompleateImage.common");
    _image = &engine::RequiredComponent<engine::Image>(_compleateImage, "DisplayCompleateImage._compleateImage");
    _rect = &engine::Required(_compleate, "DisplayCompleateImage._compleate").rect();
}

void DisplayCompleateImage::OnStateBegin() {
    // Kind Open returns the part image whatever the state, so no placeholder can appear here.
    _image->SetSprite(common->GetKamonPartsSprite(_KamonName.Value(), _StageId.Value(), StageKind::Open,
                                                  StageState::Complete));
    // A damaged place may hold a size below nothing; the picture then starts from nothing.
    const float tile = std::max(0.0f, _TileSize.Value());
    // A tile size of 30 on 20 cells gives 600 units each way.
    _rect->SetSizeDelta({tile * CO::GRID_WIDTH, tile * CO::GRID_HEIGHT});
    // Position and scale are put back because the last celebration may have left the picture
    // moved.
    _rect->SetAnchoredPosition({0, 0});
    _rect->SetLocalScale({1, 1});
}
