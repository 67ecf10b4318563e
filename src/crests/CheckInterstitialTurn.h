#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: counts a stage start of this run. Every kEvery-th start follows _ShowState (an
// interstitial advert between the map and the puzzle), the others _SkipState; so the first stages
// of a session never wait on an advert, and no more than one start in kEvery does.
class CheckInterstitialTurn : public engine::fsm::StateBehaviour {
public:
    static constexpr int kEvery = 3;
    engine::fsm::StateLink _ShowState;
    engine::fsm::StateLink _SkipState;

    // Starts counting afresh (a new run).
    static void Reset();

protected:
    void OnStateBegin() override;
};
