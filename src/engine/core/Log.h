#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The app's one channel for failures: one clear line each, on standard error unless a test redirects it.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Reports a failure the app recovered from.
    static void Error(std::string_view line);
    // Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // A text from outside (a stored name) as it goes into a line: in quotes, cut to 80 characters,
    // with control characters and bytes that are not UTF-8 escaped.
    static std::string Quoted(std::string_view text);
};

}  // namespace engine
