#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/Slots.h"

// The completed crests the title shows, by key name, in the order they are shown.
struct DemoKamonNames {
    std::vector<std::string> demoKamonName;
};

using FlexibleDemoKamonNames = engine::fsm::Flexible<std::shared_ptr<DemoKamonNames>>;
using InputSlotDemoKamonNames = engine::fsm::InputSlot<std::shared_ptr<DemoKamonNames>>;
using OutputSlotDemoKamonNames = engine::fsm::OutputSlot<std::shared_ptr<DemoKamonNames>>;
using DemoKamonNamesVariable = std::shared_ptr<DemoKamonNames>;
