// The master data read from any text: a clear error or a master, never a crash.

#include <stdexcept>

#include "FuzzSupport.h"
#include "const/CO.h"
#include "engine/res/Resources.h"
#include "records/GameMaster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto resources = std::make_shared<engine::MemoryResources>();
    resources->AddText(std::string(CO::MASTER_FILE_NAME), std::string(fuzzing::Text(data, size)));
    engine::Resources::Install(resources);
    try {
        const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
        for (const KamonMaster& crest : master->kamonMasters) {
            (void)master->Find(crest.kamonName);
        }
    } catch (const std::runtime_error&) {
    }
    engine::Resources::Install(nullptr);
    return 0;
}
