/*
 * Decides whether to ask for a rating and routes the flow by the answer. CountClear raises the
 * stored counts beforehand; OnStateBegin only reads them, so entering the state again counts
 * nothing twice.
 */
#include "services/ReminderReview.h"

#include <cstdint>
#include <limits>

#include "shell/DialogHandler.h"
#include "shell/Localize.h"
#include "shell/StorePage.h"
#include "engine/ui/Button.h"

bool ReminderReview::IsMilestone(ClearState kind, const StateIO::ReminderReviewData& data) {
    if (kind == ClearState::Kamon) {
        const int crests = data.clearKamonCount;
        // Zero needs the guard because 0 % 10 is 0; 10, 20 and 30 match, 15 does not.
        return crests == 1 || crests == 5 || (crests > 0 && crests % 10 == 0);
    }
    return data.clearStageCount == 5 || data.clearStageCount == 15;
}

void ReminderReview::CountClear(ClearState kind) {
    StateIO::ReminderReviewData data = StateIO::LoadReminderReviewData();
    // Stops at the largest int32 value, where one more would be signed overflow.
    auto count = [](std::int32_t& n) { n += n < std::numeric_limits<std::int32_t>::max() ? 1 : 0; };
    count(data.clearStageCount);
    if (kind == ClearState::Kamon) {
        count(data.clearKamonCount);
    }
    StateIO::UpdateReminderReviewData(data);
}

void ReminderReview::OnStateBegin() {
    _ReviewData = StateIO::LoadReminderReviewData();
    if (!IsMilestone(_ClearState, _ReviewData) || _ReviewData.reviewCount != 0) {
        Transition(_NextState);
        return;
    }
    DialogHandler& question = DialogHandler::ShowDialog(Localize::Get("MSG_ASK_REVIEW_TITLE"),
                                                        Localize::Get("MSG_ASK_REVIEW_TITLE_ANDROID"),
                                                        Localize::Get("MSG_YES"), Localize::Get("MSG_NO"));
    // Both captions must be non-empty, as ShowDialog nulls the field of a button without one. A
    // tap on the backdrop presses _ngButton and so also reaches No.
    question._okButton->onClick().AddListener([this] { Yes(); });
    question._ngButton->onClick().AddListener([this] { No(); });
}

void ReminderReview::Yes() {
    OpenStorePage();
    // Read again so that reviewData() shows the record as it stands after OpenStorePage, not the
    // copy taken on entry.
    _ReviewData = StateIO::LoadReminderReviewData();
    Transition(_ReviewState);
}

void ReminderReview::No() { Transition(_ReviewState); }
