/*
 * Tries the store page first; a failure returns early, before the review record is loaded, raised
 * by one and stored.
 */
#include "shell/StorePage.h"

#include <string>

#include "records/StateIO.h"
#include "shell/NoticeBanner.h"

bool OpenStorePage() {
    if (!StateIO::ExecReminderReview()) {
        NoticeBanner::Post("MSG_STORE_PAGE_FAILED");
        return false;
    }
    StateIO::ReminderReviewData data = StateIO::LoadReminderReviewData();
    ++data.reviewCount;
    StateIO::UpdateReminderReviewData(data);
    return true;
}
