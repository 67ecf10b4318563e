// kenmora: the game, in a window or headless.

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Fonts.h"
#include "engine/sdl/SdlApp.h"
#include "frame/AppSetup.h"
#include "frame/CommandLine.h"
#include "scenes/GameScenes.h"

int main(int argc, char** argv) {
    CommandLine line;
    try {
        line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "kenmora: " << error.what() << '\n' << CommandLine::Usage();
        return 2;
    }
    if (line.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    try {
        AppSetup::InstallPreferences(line.dataDir);
        AppSetup::InstallResources(AppSetup::AssetsFolder());
        engine::Fonts::SetLanguage(line.language.empty() ? "en" : line.language);

        engine::AppOptions options;
        options.headless = line.headless;
        options.frames = line.frames;
        options.screenshot = line.screenshot;
        options.inputScript = line.inputScript;
        options.width = line.width;
        options.height = line.height;
        engine::SdlApp app(options);
        engine::Engine& engine = app.engine();
        engine.SetSceneLoadedListener([](const std::string& name) { std::cerr << "scene: " << name << '\n'; });
        scenes::RegisterGameScenes(engine);
        engine.LoadSceneNow(line.showcase ? "Showcase" : "TitleScene");
        app.Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kenmora: " << error.what() << '\n';
        return 1;
    }
}
