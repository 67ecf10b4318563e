#pragma once

#include <memory>

#include "engine/fsm/Slots.h"
#include "records/GameMaster.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "records/SettingData.h"

// The state machine's typed input, input slot and output slot for the app's records, which travel
// through graphs by shared reference; a container holds each as its Variable type.
template <class T>
using ObjectVariable = std::shared_ptr<T>;

using FlexibleGameMaster = engine::fsm::Flexible<std::shared_ptr<GameMaster>>;
using InputSlotGameMaster = engine::fsm::InputSlot<std::shared_ptr<GameMaster>>;
using OutputSlotGameMaster = engine::fsm::OutputSlot<std::shared_ptr<GameMaster>>;
using GameMasterVariable = ObjectVariable<GameMaster>;

using FlexiblePositionData = engine::fsm::Flexible<std::shared_ptr<PositionData>>;
using InputSlotPositionData = engine::fsm::InputSlot<std::shared_ptr<PositionData>>;
using OutputSlotPositionData = engine::fsm::OutputSlot<std::shared_ptr<PositionData>>;
using PositionDataVariable = ObjectVariable<PositionData>;

using FlexibleProgressData = engine::fsm::Flexible<std::shared_ptr<ProgressData>>;
using InputSlotProgressData = engine::fsm::InputSlot<std::shared_ptr<ProgressData>>;
using OutputSlotProgressData = engine::fsm::OutputSlot<std::shared_ptr<ProgressData>>;
using ProgressDataVariable = ObjectVariable<ProgressData>;

using FlexibleSettingData = engine::fsm::Flexible<std::shared_ptr<SettingData>>;
using InputSlotSettingData = engine::fsm::InputSlot<std::shared_ptr<SettingData>>;
using OutputSlotSettingData = engine::fsm::OutputSlot<std::shared_ptr<SettingData>>;
using SettingDataVariable = ObjectVariable<SettingData>;

using FlexibleKamonState = engine::fsm::Flexible<KamonState>;
using InputSlotKamonState = engine::fsm::InputSlot<KamonState>;
using OutputSlotKamonState = engine::fsm::OutputSlot<KamonState>;
using KamonStateVariable = KamonState;
