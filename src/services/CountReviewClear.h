#pragma once

#include "engine/fsm/StateMachine.h"
#include "services/ReminderReview.h"

// On entering: counts a clear of its kind in the review record and saves it, in the same write as
// the clear itself when the state saves it together (see SaveTogether); the question of
// ReminderReview reads the counts later.
class CountReviewClear : public engine::fsm::StateBehaviour {
public:
    ReminderReview::ClearState _ClearState = ReminderReview::ClearState::Stage;

protected:
    void OnStateBegin() override { ReminderReview::CountClear(_ClearState); }
};
