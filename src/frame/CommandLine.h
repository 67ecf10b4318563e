#pragma once

#include <optional>
#include <string>
#include <vector>

// What the kenmora command was asked to do.
struct CommandLine {
    bool headless = false;
    long frames = 0;
    std::string screenshot;
    std::string inputScript;
    std::string dataDir;
    std::string language;  // "ja", "en", "zh" or "ko"; empty: the system's
    int width = 1920;
    int height = 1080;
    bool sizeGiven = false;  // a window opens at 1280x720 unless --size says otherwise
    std::string crest;
    int stage = -1;
    bool help = false;
    bool version = false;  // prints the version and exits
    bool showcase = false;  // opens the engine showcase instead of the game
    bool announce = false;  // writes what a screen reader would be told to the log
    bool deliverReminders = false;  // sends the reminders that are due, then exits

    // Reads the arguments after the program name; throws std::invalid_argument with a clear message.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};
