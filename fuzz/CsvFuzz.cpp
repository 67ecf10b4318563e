// The text table read from any text, then looked up.

#include "FuzzSupport.h"
#include "shell/Localize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Localize::LoadFromText(fuzzing::Text(data, size));
    for (const char* language : {Localize::JP, Localize::EN, Localize::CI, Localize::KO, "OTHER"}) {
        Localize::SetLocalizeKey(language);
        (void)Localize::Get("MSG_YES");
        (void)Localize::Get("");
    }
    return 0;
}
