#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class HoverTrigger;
class Text;
}  // namespace engine
struct KamonData;
class StageKeys;

// The player's times on the crest map: a solved tile's best time on the tile while the mouse or the
// keys' focus is on it, and the crest's best times added up under its plate.
class StageTimesView : public engine::Component {
public:
    std::vector<engine::GameObject*> _stageParts;
    // One over each tile, there while its tile is solved and timed, to see the mouse over it.
    std::vector<engine::HoverTrigger*> _spots;
    engine::GameObject* _badge = nullptr;  // placed on the tile it shows the time of
    engine::Text* _badgeText = nullptr;
    engine::Text* _totalText = nullptr;
    StageKeys* _keys = nullptr;  // optional: the focus to follow
    engine::CanvasGroup* _TilesGroup = nullptr;  // times show only while the tiles take touches

    // Reads the crest's times; called whenever the map is built.
    void Show(const std::string& kamonName, const KamonData* progress);
    // Whether a stage is solved and has a best time to show.
    bool Timed(int stage) const;
    // The stage whose time is on show, or -1.
    int shownStage() const { return m_shown; }

protected:
    void LateUpdate() override;

private:
    std::vector<std::optional<int>> m_best;  // by stage
    int m_shown = -1;
};
