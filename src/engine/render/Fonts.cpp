/*
 * Keeps a font path per language and the current language, shared by the whole process, and hands
 * out references into that state. Each setter touches the render version, even when the value is
 * unchanged.
 */
#include "engine/render/Fonts.h"

#include "engine/core/RenderVersion.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, std::string> fonts;
    std::string language;
};
State& Get() {
    static State state;
    return state;
}
const std::string kNone;
}  // namespace

void Fonts::SetLanguageFont(const std::string& language, const std::string& path) {
    Get().fonts[language] = path;
    RenderVersion::Touch();
}

void Fonts::SetLanguage(const std::string& language) {
    Get().language = language;
    RenderVersion::Touch();
}

const std::string& Fonts::language() { return Get().language; }

const std::string& Fonts::ForLanguage(const std::string& language) {
    const auto& fonts = Get().fonts;
    if (const auto found = fonts.find(language); found != fonts.end()) {
        return found->second;
    }
    // Falls back to the lowest key in map order: with "de" and "ja" set, "fr" gets the font of
    // "de".
    return fonts.empty() ? kNone : fonts.begin()->second;
}

const std::string& Fonts::Current() { return ForLanguage(Get().language); }

}  // namespace engine
