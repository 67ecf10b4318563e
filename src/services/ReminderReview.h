#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/StateIO.h"

// On entering: at a milestone of the counts in the review record, asks once whether the player will
// rate the app. A stage clear (Stage) counts a stage; its milestones are the 5th and the 15th. A
// crest clear (Kamon) counts a stage and a crest; its milestones are the 1st, the 5th and every 10th
// crest. The clear was counted when it was recorded (CountClear, in the same write), so a stop
// before the question loses no count. Away from a milestone, or once the store page has been
// opened, _NextState follows. Otherwise the question is shown: yes opens the store page and counts
// it; either answer follows _ReviewState.
class ReminderReview : public engine::fsm::StateBehaviour {
public:
    enum class ClearState : int { Stage = 0, Kamon = 1 };

    // Counts one clear of kind in the stored review record.
    static void CountClear(ClearState kind);
    ClearState _ClearState = ClearState::Stage;
    engine::fsm::StateLink _NextState;
    engine::fsm::StateLink _ReviewState;

    // Whether the counts in data, just raised for a clear of kind, make a milestone.
    static bool IsMilestone(ClearState kind, const StateIO::ReminderReviewData& data);

    const StateIO::ReminderReviewData& reviewData() const { return _ReviewData; }
    void Yes();
    void No();

protected:
    void OnStateBegin() override;

private:
    StateIO::ReminderReviewData _ReviewData;
};
