/*
 * Keeps the best times of one crest's solved stages and shows them in two ways: Show rebuilds the
 * list and writes the total, and LateUpdate moves a single badge to the tile under the pointer or
 * the key focus. Timed answers from that list for both LateUpdate and StageKeys.
 */
#include "crests/StageTimesView.h"

#include <algorithm>

#include "crests/StageKeys.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoverTrigger.h"
#include "engine/ui/Text.h"
#include "records/ProgressData.h"
#include "records/StageRecords.h"
#include "shell/Localize.h"

namespace {

// The badge sits along the tile's foot, over the picture.
constexpr float kBadgeDrop = 0.36f;

}  // namespace

void StageTimesView::Show(const std::string& kamonName, const KamonData* progress) {
    const StageRecords records = StageRecords::Load();
    m_best.assign(_stageParts.size(), std::nullopt);
    std::int64_t total = 0;
    for (std::size_t stage = 0; stage < m_best.size(); ++stage) {
        // A record counts only while the progress holds the stage as solved; null progress leaves
        // the crest without times.
        const bool solved = progress != nullptr && stage < progress->stageStates.size() &&
                            progress->stageStates[stage] == StageState::Complete;
        const auto record = solved ? records.Find(kamonName, static_cast<int>(stage)) : std::nullopt;
        if (record) {
            m_best[stage] = record->bestSeconds;
            total += record->bestSeconds;
        }
        if (stage < _spots.size()) {
            _spots[stage]->gameObject().SetActive(m_best[stage].has_value());
        }
    }
    // Asks whether a time exists instead of testing the total, so a best time of 0 seconds still
    // shows.
    const bool timed = std::any_of(m_best.begin(), m_best.end(), [](const auto& best) { return best.has_value(); });
    _totalText->SetText(timed ? Localize::GetFormatted("MSG_TOTAL_TIME", ClockText(total)) : "");
    // Forgets the tile shown, so LateUpdate places the badge and writes its text anew even for the
    // same tile.
    m_shown = -1;
    _badge->SetActive(false);
}

bool StageTimesView::Timed(int stage) const {
    return stage >= 0 && stage < static_cast<int>(m_best.size()) && m_best[static_cast<std::size_t>(stage)].has_value();
}

void StageTimesView::LateUpdate() {
    int stage = -1;
    const bool listening = _TilesGroup == nullptr || _TilesGroup->blocksRaycasts();
    for (std::size_t i = 0; i < _spots.size(); ++i) {
        if (listening && _spots[i]->gameObject().activeInHierarchy() && _spots[i]->hovered()) {
            stage = static_cast<int>(i);
        }
    }
    // The pointer goes before the keys. With the focus on a button, focused() is negative and
    // Timed refuses it.
    if (stage < 0 && listening && _keys != nullptr && _keys->focusShown() && Timed(_keys->focused())) {
        stage = _keys->focused();
    }
    if (stage == m_shown) {
        return;
    }
    m_shown = stage;
    _badge->SetActive(Timed(stage));
    if (!Timed(stage)) {
        return;
    }
    const engine::RectTransform& tile = _stageParts[static_cast<std::size_t>(stage)]->rect();
    // On a tile 100 high, the badge sits 36 below the tile's own position.
    _badge->rect().SetAnchoredPosition(tile.anchoredPosition() - engine::Vec2{0, tile.sizeDelta().y * kBadgeDrop});
    _badgeText->SetText(Localize::GetFormatted("MSG_BEST_TIME", ClockText(*m_best[static_cast<std::size_t>(stage)])));
}
