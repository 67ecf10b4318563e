/*
 * Hands out the version text and integer code that the build passes in as macros; compilation
 * stops if either is undefined.
 */
#include "engine/platform/AppVersion.h"

#ifndef KENMORA_VERSION_TEXT
#error "KENMORA_VERSION_TEXT must be set by the build"
#endif
#ifndef KENMORA_VERSION_CODE
#error "KENMORA_VERSION_CODE must be set by the build"
#endif

namespace engine {

const std::string& AppVersion::Text() {
    static const std::string text = KENMORA_VERSION_TEXT;
    return text;
}

int AppVersion::Code() { return KENMORA_VERSION_CODE; }

}  // namespace engine
