/*
 * Joins the crest map's tiles and buttons into one FocusGroup. OnStateAwake builds the group once
 * and gives it the rules it needs later: what can take the focus, when keys are blocked and what
 * back and confirm do. OnStateBegin chooses the starting target before it opens the group, and
 * OnStateEnd closes it. The order of the targets, tiles by stage id and then back, share and
 * reward, is relied on wherever an index is turned into a place or back.
 */
#include "crests/StageKeys.h"

#include <algorithm>

#include "crests/StagePartsController.h"
#include "crests/StageTimesView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Image.h"

void StageKeys::OnStateAwake() {
    engine::Required(_Back, "StageKeys._Back");
    engine::Required(_Focus, "StageKeys._Focus");
    engine::Required(_TilesGroup, "StageKeys._TilesGroup");
    std::vector<engine::Selectable*> targets;
    for (engine::GameObject* tile : _stageParts) {
        // Checked here because Touchable uses this component without a null test.
        engine::RequiredComponent<StagePartsController>(tile, "StageKeys._stageParts");
        targets.push_back(&engine::RequiredComponent<engine::Button>(tile, "StageKeys._stageParts"));
    }
    // After the tiles: the back, share and reward buttons, in the order of their places.
    for (engine::Button* button : {_Back, _Share, _Reward}) {
        // _Share and _Reward are added even when null, which keeps the positions after the tiles
        // fixed for focused().
        targets.push_back(button);
    }
    m_group = &gameObject().AddComponent<engine::FocusGroup>();
    m_group->SetTargets(targets);
    m_group->SetOutline(&_Focus->gameObject());
    const int tiles = static_cast<int>(_stageParts.size());
    m_group->SetAvailable([this, tiles](const engine::Selectable& target) {
        for (int stage = 0; stage < tiles; ++stage) {
            if (&target.gameObject() == _stageParts[static_cast<std::size_t>(stage)]) {
                return Touchable(stage) || (_Times != nullptr && _Times->Timed(stage));
            }
        }
        return true;
    });
    engine::CanvasGroup* tilesGroup = _TilesGroup;
    m_group->SetBlocked([tilesGroup] { return !tilesGroup->blocksRaycasts(); });
    engine::Button* back = _Back;
    m_group->SetBack([back] { back->Press(); });
    m_group->SetFallback(_Back);
    // A solved tile only shows its time.
    m_group->SetConfirmHandler([this, tiles](engine::Selectable*) {
        const int stage = focused();
        // The buttons have negative codes in focused(), so this is false for them.
        return stage >= 0 && stage < tiles && !Touchable(stage);
    });
}

bool StageKeys::focusShown() const {
    return m_group != nullptr && m_group->TakesKeys() && m_group->shown();
}

bool StageKeys::Touchable(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(_stageParts.size())) {
        return false;
    }
    engine::GameObject& tile = *_stageParts[static_cast<std::size_t>(stage)];
    return tile.activeInHierarchy() && tile.GetComponent<StagePartsController>()->raycastTarget();
}

int StageKeys::focused() const {
    const int tiles = static_cast<int>(_stageParts.size());
    const int index = m_group != nullptr ? m_group->focusedIndex() : -1;
    // With 25 tiles, index 25 is back, 26 is share and 27 is reward; having no focus also reads as
    // back.
    if (index < 0 || index == tiles) {
        return kBack;
    }
    return index < tiles ? index : index == tiles + 1 ? kShare : kReward;
}

void StageKeys::OnStateBegin() {
    const int tiles = static_cast<int>(_stageParts.size());
    // Back from sharing, the focus stays on the share button.
    if (!(focused() == kShare && m_group->Available(_Share))) {
        // The stored stage, or (just solved) the next one still to play after it in reading order.
        int first = tiles;  // the back button
        // The inner max keeps the upper bound from falling to -1 without tiles, since clamp needs
        // its bounds in order.
        const int stored = std::clamp(_StageId.Value(), 0, std::max(0, tiles - 1));
        for (int step = 0; step < tiles; ++step) {
            // The search wraps round: with 25 tiles and 23 stored, it tries 23, 24, 0, 1 and so
            // on.
            const int stage = (stored + step) % tiles;
            if (Touchable(stage)) {
                first = stage;
                break;
            }
        }
        m_group->FocusIndex(first);
    }
    m_group->Open();
}

void StageKeys::OnStateEnd() { m_group->Close(); }
