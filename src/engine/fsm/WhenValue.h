#pragma once

#include "engine/fsm/Slots.h"
#include "engine/fsm/When.h"

namespace engine::fsm {

// Follows _NextState in the first frame in which a typed input has a given value (tested on entry too).
template <class T>
class WhenValue : public When {
public:
    WhenValue(Flexible<T> input, T value)
        : When([input = std::move(input), value = std::move(value)] { return input.Value() == value; }) {}
};

}  // namespace engine::fsm
