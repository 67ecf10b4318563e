// The atlas index read from any text: a clear error or an index, never a crash.

#include "FuzzSupport.h"
#include "engine/res/AtlasIndex.h"
#include "engine/res/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)engine::AtlasIndex::Parse(fuzzing::Text(data, size), "fuzz.json");
    } catch (const engine::ResourceError&) {
    }
    return 0;
}
