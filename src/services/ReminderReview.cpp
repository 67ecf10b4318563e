#include "services/ReminderReview.h"

#include "shell/DialogHandler.h"
#include "shell/Localize.h"
#include "engine/ui/Button.h"

bool ReminderReview::IsMilestone(ClearState kind, const StateIO::ReminderReviewData& data) {
    if (kind == ClearState::Kamon) {
        const int crests = data.clearKamonCount;
        return crests == 1 || crests == 5 || (crests > 0 && crests % 10 == 0);
    }
    return data.clearStageCount == 5 || data.clearStageCount == 15;
}

void ReminderReview::OnStateBegin() {
    _ReviewData = StateIO::LoadReminderReviewData();
    if (_ClearState == ClearState::Kamon) {
        ++_ReviewData.clearStageCount;
        ++_ReviewData.clearKamonCount;
    } else {
        ++_ReviewData.clearStageCount;
    }
    if (!IsMilestone(_ClearState, _ReviewData) || _ReviewData.reviewCount != 0) {
        StateIO::UpdateReminderReviewData(_ReviewData);
        Transition(_NextState);
        return;
    }
    // The counts are saved with the answer.
    DialogHandler& question = DialogHandler::ShowDialog(Localize::Get("MSG_ASK_REVIEW_TITLE"),
                                                        Localize::Get("MSG_ASK_REVIEW_TITLE_ANDROID"),
                                                        Localize::Get("MSG_YES"), Localize::Get("MSG_NO"));
    question._okButton->onClick().AddListener([this] { Yes(); });
    question._ngButton->onClick().AddListener([this] { No(); });
}

void ReminderReview::Yes() {
    StateIO::ExecReminderReview();
    ++_ReviewData.reviewCount;
    StateIO::UpdateReminderReviewData(_ReviewData);
    Transition(_ReviewState);
}

void ReminderReview::No() {
    StateIO::UpdateReminderReviewData(_ReviewData);
    Transition(_ReviewState);
}
