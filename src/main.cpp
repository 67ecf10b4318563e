// kenmora: the game, in a window or headless.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "const/CO.h"
#include "engine/sdl/SdlApp.h"
#include "frame/AppSetup.h"
#include "frame/CommandLine.h"
#include "frame/GameMaster.h"
#include "frame/PositionData.h"
#include "scenes/GameScenes.h"
#include "shell/InitLocalize.h"
#include "shell/Localize.h"

namespace {

// The place the title resumes: the stage the command line names, or, on a first start, the first
// stage to play of the first crest.
void PlaceToOpen(const CommandLine& line) {
    const auto stored = PositionData::LoadPositionData();
    std::string crest = line.crest;
    int stage = line.stage;
    if (crest.empty()) {
        if (stored->sceneName != CO::TITLE_SCENE) {
            return;
        }
        const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
        if (master->kamonMasters.empty()) {
            return;
        }
        const KamonMaster& first = master->kamonMasters.front();
        const auto playable = std::find_if(first.stageKind.begin(), first.stageKind.end(), IsPlayable);
        if (playable == first.stageKind.end()) {
            return;
        }
        crest = first.kamonName;
        stage = static_cast<int>(playable - first.stageKind.begin());
    }
    PositionData place = *stored;
    place.sceneName = std::string(CO::PAZZLE_SCENE);
    place.kamonName = crest;
    place.stageId = stage;
    place.isStageClear = false;
    PositionData::SavePositionData(place);
}

}  // namespace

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
        const auto dataFolder = AppSetup::InstallPreferences(line.dataDir);
        engine::Analytics::Install(std::make_shared<engine::JsonLinesAnalytics>(dataFolder));
        AppSetup::InstallResources(AppSetup::AssetsFolder());
        InitLocalize::SetLanguageOverride(line.language);
        PlaceToOpen(line);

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
        return AppSetup::FlushPreferences() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "kenmora: " << error.what() << '\n';
        return 1;
    }
}
