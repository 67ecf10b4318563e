// The scripted input read from any text: a clear error naming the line or a script, never a crash;
// a script is fed to an input system frame by frame.

#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto script = engine::InputScript::Parse(fuzzing::Text(data, size));
        engine::InputSystem input;
        for (long frame = 0; frame <= script.lastFrame() && frame < 500; ++frame) {
            script.Feed(frame, input, {});
            input.BeginFrame();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
