#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// On entering: applies a settings record to the mixer ("BGMVol", "SEVol": the volume when on,
// silence when off) and switches haptics on or off. No links.
class ControllAudio : public engine::fsm::StateBehaviour {
public:
    ControllAudio();
    FlexibleSettingData _SettingData;

protected:
    void OnStateBegin() override;
};
