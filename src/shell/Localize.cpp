/*
 * Turns a CSV text into a table of key, then language, then text, and answers lookups from it in
 * the current language. The header row names the languages, and those names must equal the key
 * given to SetLocalizeKey for a text to be found. Table, language and desktop flag are
 * function-local statics, so they exist from first use and outlive any component. A failed lookup
 * returns the key itself, so callers always get something to show.
 */
#include "shell/Localize.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Fonts.h"
#include "engine/res/Resources.h"

namespace {

// Always returns at least one cell, even for an empty text, so callers may read cell 0 unchecked.
// Quotes have no special meaning here.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        cells.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return cells;
        }
        start = at + 1;
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never scanned again. An
    // empty from would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The font language code of a language key.
const char* FontLanguage(const std::string& key) {
    if (key == Localize::EN) return "en";
    if (key == Localize::CI) return "zh";
    if (key == Localize::KO) return "ko";
    return "ja";
}

}  // namespace

std::map<std::string, std::map<std::string, std::string>>& Localize::Table() {
    static std::map<std::string, std::map<std::string, std::string>> table;
    return table;
}

std::string& Localize::Key() {
    static std::string key;
    return key;
}

void Localize::Awake() {
    // Every new component reloads the table, a duplicate too, before the singleton base removes it.
    _LoadLocalizeData();
    const bool instance = CheckInstance();
    // Only the surviving instance sets the fonts; a duplicate's font fields have no effect.
    if (instance) {
        for (const char* language : {JP, EN, CI, KO}) {
            const std::string key = language;
            const std::string& path = key == EN ? ENFont : key == CI ? CIFont : key == KO ? KOFont : JPFont;
            engine::Fonts::SetLanguageFont(FontLanguage(key), engine::Resources::FilePath(path));
        }
    }
}

void Localize::_LoadLocalizeData() {
    Table().clear();
    try {
        LoadFromText(engine::Resources::LoadText(_localizeCSVPath));
    } catch (const engine::ResourceError& error) {
        // Without the table every text shows its key, which is better than no game.
        engine::Log::Error(std::string(error.what()) + "; texts show their keys");
    }
}

void Localize::LoadFromText(std::string_view csv) {
    // Lines end at every carriage return and at every line feed, so CR LF leaves an empty line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Runs one step past the end so that a last line with no line break is kept too.
    for (std::size_t i = 0; i <= csv.size(); ++i) {
        if (i == csv.size() || csv[i] == '\r' || csv[i] == '\n') {
            lines.emplace_back(csv.substr(start, i - start));
            start = i + 1;
        }
    }
    if (lines.empty()) {
        return;
    }
    const std::vector<std::string> header = Split(lines[0], ',');
    auto& table = Table();
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> cells = Split(lines[l], ',');
        std::map<std::string, std::string> texts;
        // Cells beyond the header have no language and are dropped; a short row just lacks its
        // last languages.
        for (std::size_t c = 1; c < cells.size() && c < header.size(); ++c) {
            std::string text = cells[c];
            // Commas separate cells, so a text writes its own as ">>": "Yes>> go" becomes "Yes,
            // go". This has to come after the split.
            ReplaceAll(text, ">>", ",");
            ReplaceAll(text, "\\n", "\n");
            texts[header[c]] = std::move(text);
        }
        // A repeated key replaces the whole earlier row, not single languages. An empty line lands
        // under the empty key with no texts.
        table[cells[0]] = std::move(texts);
    }
}

bool Localize::IsDesktopPlatform(const std::string& platformName) {
    return platformName == "Linux" || platformName == "Windows" || platformName == "Mac OS X" || platformName == "FreeBSD";
}

bool& Localize::Desktop() {
    static bool desktop = false;
    return desktop;
}

std::string Localize::Get(const std::string& key) {
    const auto& table = Table();
    auto line = table.end();
    if (Desktop()) {
        // On a desktop "MSG" tries "MSG_DESKTOP" first and falls back to "MSG" when that row is
        // absent.
        line = table.find(key + kDesktopSuffix);
    }
    if (line == table.end()) {
        line = table.find(key);
    }
    if (line == table.end()) {
        return key;
    }
    const auto text = line->second.find(Key());
    return text == line->second.end() ? key : text->second;
}

std::string Localize::GetFormatted(const std::string& key, const std::string& value) {
    std::string text = Get(key);
    // Only the first "{0}" is filled; a text without one comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

// Text and font language change together here, so that the glyphs suit the texts.
void Localize::SetLocalizeKey(const std::string& key) {
    Key() = key;
    engine::Fonts::SetLanguage(FontLanguage(key));
}

const std::string& Localize::GetLocalizeKey() { return Key(); }

std::string Localize::GetLocalizeFont() { return engine::Fonts::ForLanguage(FontLanguage(Key())); }
