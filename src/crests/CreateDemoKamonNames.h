#pragma once

#include <array>
#include <cstdint>

#include "crests/DemoKamonNames.h"
#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// The completed crests of _ProgressData, shuffled anew on every computation: each name gets a fresh
// random version-4 identifier and the names are sorted by them.
class CreateDemoKamonNames : public engine::fsm::Calculator {
public:
    CreateDemoKamonNames();
    FlexibleProgressData _ProgressData;
    OutputSlotDemoKamonNames _DemoKamonName;
    void OnCalculate() override;

    // A random version-4 identifier (RFC 9562): 122 random bits, the version and the variant.
    static std::array<std::uint8_t, 16> NewGuid();
};
