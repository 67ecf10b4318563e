#pragma once

#include <map>
#include <string>

namespace engine {

// Which font file a text uses when it names none: the font of the current language.
class Fonts {
public:
    static void SetLanguageFont(const std::string& language, const std::string& path);
    static void SetLanguage(const std::string& language);
    static const std::string& language();
    // The font of the current language, else of any language, else the empty text.
    static const std::string& Current();
    static const std::string& ForLanguage(const std::string& language);
};

}  // namespace engine
