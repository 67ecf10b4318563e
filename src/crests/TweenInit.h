#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: sets up the tweening library with its defaults and room for 1300 simultaneous tweens
// and 500 sequences, for the rest of the run. No links.
class TweenInit : public engine::fsm::StateBehaviour {
public:
    static constexpr std::size_t kTweens = 1300;
    static constexpr std::size_t kSequences = 500;

protected:
    void OnStateBegin() override;
};
