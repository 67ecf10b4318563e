#pragma once

#include <string>

namespace engine {

// The running app's version, fixed at build time.
class AppVersion {
public:
    // The version text, such as "1.1.0"; stamped into every saved record.
    static const std::string& Text();
    // The integer version code that increases with every release.
    static int Code();
};

}  // namespace engine
