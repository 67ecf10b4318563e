/*
 * Turns the program's arguments into a CommandLine record, or throws std::invalid_argument with a
 * message that names the option at fault. Parse makes one pass from left to right, in which an
 * option that takes a value also consumes the argument after it, and a repeated option overwrites
 * its earlier value. Rules that join two options are checked after the pass, so their order on the
 * command line does not matter. Fields whose option is absent keep the defaults of the struct.
 */
#include "frame/CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace {

// Both bounds are inclusive. std::from_chars skips no spaces and reports overflow or empty text in
// ec; comparing ptr with the end refuses trailing characters, so "12x" throws instead of giving
// 12.
long Number(const std::string& option, const std::string& text, long min, long max) {
    long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < min || value > max) {
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not \"" + text + "\"");
    }
    return value;
}

}  // namespace

// The text is a string literal, so the caller must not free it. It is kept by hand: a change to
// the options or languages in Parse needs the same change here.
const char* CommandLine::Usage() {
    return "usage: kenmora [--headless] [--frames N [--screenshot FILE]] [--size WxH] [--input FILE]\n"
           "               [--data-dir DIR] [--lang ja|en|zh|ko] [--crest NAME --stage N] [--showcase]\n"
           "               [--announce]\n"
           "       kenmora --version | --help\n"
           "       kenmora --deliver-reminders [--data-dir DIR]\n"
           "\n"
           "  --headless            draw in memory, without a window (needs --frames)\n"
           "  --frames N            run N steps of 1/60 s, then quit\n"
           "  --screenshot FILE     write the last frame as a PNG\n"
           "  --size WxH            the screen's size (a window's, or the headless one's)\n"
           "  --input FILE          scripted input: JSON lines of taps and keys at frames\n"
           "  --data-dir DIR        keep the saved game in DIR\n"
           "  --lang ja|en|zh|ko    the language, instead of the system's\n"
           "  --crest NAME --stage N  open that stage (stages count from 0)\n"
           "  --showcase            the engine's showcase instead of the game\n"
           "  --announce            write what a screen reader would be told to standard error\n"
           "  --deliver-reminders   show the reminders that are due, then exit\n"
           "  --version             print the version\n"
           "  --help                print this help\n"
           "\n"
           "Exit status: 0 when the game ended with everything saved, or handed over to the game already\n"
           "running on the data folder; 1 when something could not be saved or the game could not start;\n"
           "2 when the command line is wrong.\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool framesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Advances i, so the loop steps over the value; call it once per option. The value is
        // taken as it stands, even when it looks like an option: "--data-dir --headless" names a
        // folder "--headless".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw std::invalid_argument(option + " needs a value");
            }
            return arguments[++i];
        };
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--frames") {
            line.frames = Number(option, value(), 1, 10'000'000);
            framesGiven = true;
        } else if (option == "--screenshot") {
            line.screenshot = value();
        } else if (option == "--input") {
            line.inputScript = value();
        } else if (option == "--data-dir") {
            line.dataDir = value();
        } else if (option == "--lang") {
            line.language = value();
            // An empty value is refused too, which leaves an empty language meaning that none was
            // given.
            if (line.language != "ja" && line.language != "en" && line.language != "zh" && line.language != "ko") {
                throw std::invalid_argument("--lang must be ja, en, zh or ko, not \"" + line.language + "\"");
            }
        } else if (option == "--size") {
            const std::string& size = value();
            // Splits at the first x: "1280x720" gives 1280 and 720, while in "1280x720x2" the
            // height text is "720x2", which Number refuses.
            const auto x = size.find('x');
            if (x == std::string::npos) {
                throw std::invalid_argument("--size must be WIDTHxHEIGHT, such as 1280x720");
            }
            line.width = static_cast<int>(Number(option, size.substr(0, x), 16, 8192));
            line.height = static_cast<int>(Number(option, size.substr(x + 1), 16, 8192));
            line.sizeGiven = true;
        } else if (option == "--crest") {
            line.crest = value();
        } else if (option == "--stage") {
            // The lower bound of 0 keeps the default of -1 free to mean that no stage was given.
            line.stage = static_cast<int>(Number(option, value(), 0, 24));
        } else if (option == "--showcase") {
            line.showcase = true;
        } else if (option == "--announce") {
            line.announce = true;
        } else if (option == "--deliver-reminders") {
            line.deliverReminders = true;
        } else if (option == "--version") {
            line.version = true;
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    if (line.headless && !framesGiven) {
        throw std::invalid_argument("--headless needs --frames N");
    }
    if (!line.screenshot.empty() && !framesGiven) {
        throw std::invalid_argument("--screenshot needs --frames N");
    }
    // Each side is true when its option is absent, so they differ when just one is given: a crest
    // without a stage compares false with true and throws.
    if (line.crest.empty() != (line.stage < 0)) {
        throw std::invalid_argument("--crest and --stage go together");
    }
    return line;
}
