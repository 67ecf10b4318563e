/*
 * Picks the text language when its state is entered and hands it to Localize, together with
 * whether the platform is a desktop. A language from the command line replaces the device's, but
 * takes the same path through LanguageKeyFor, so it has to be set before the state is entered.
 */
#include "shell/InitLocalize.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "shell/Localize.h"

namespace {
// The language the command line chose; empty: the device's.
std::string& Override() {
    static std::string language;
    return language;
}
}  // namespace

void InitLocalize::SetLanguageOverride(std::string language) { Override() = std::move(language); }

std::string InitLocalize::LanguageKeyFor(const std::string& systemLanguage) {
    // Keeps the primary subtag only: "zh-Hant-TW" and "zh_CN" both become "zh", and a tag with no
    // separator stays whole.
    std::string tag = systemLanguage.substr(0, systemLanguage.find_first_of("-_"));
    // The unsigned char parameter matters, as std::tolower is undefined for negative values.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tag == "zh") {
        return Localize::CI;  // general, simplified and traditional Chinese alike
    }
    if (tag == "ja") {
        return Localize::JP;
    }
    if (tag == "ko") {
        return Localize::KO;
    }
    return Localize::EN;
}

void InitLocalize::OnStateAwake() { engine::Engine::Current().SetTargetFrameRate(60); }

void InitLocalize::OnStateBegin() {
    const std::string language = Override().empty() ? engine::Platform::Get().SystemLanguage() : Override();
    Localize::SetLocalizeKey(LanguageKeyFor(language));
    Localize::SetDesktop(Localize::IsDesktopPlatform(engine::Platform::Get().PlatformName()));
}
