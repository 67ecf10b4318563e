// kenmora: the game, in a window or headless.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Engine.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "const/CO.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PushNotifications.h"
#include "engine/platform/RunningGame.h"
#include "engine/res/Resources.h"
#include "services/HouseAdverts.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlImages.h"
#include "frame/AppSetup.h"
#include "frame/CommandLine.h"
#include "records/PositionData.h"
#include "records/SettingData.h"
#include "scenes/GameScenes.h"
#include "shell/InitLocalize.h"
#include "shell/Localize.h"

namespace {

// The stage the command line names becomes the place the title resumes.
void PlaceToOpen(const CommandLine& line) {
    if (line.crest.empty()) {
        return;
    }
    PositionData place = *PositionData::LoadPositionData();
    place.sceneName = std::string(CO::PAZZLE_SCENE);
    place.kamonName = line.crest;
    place.stageId = line.stage;
    place.isStageClear = false;
    PositionData::SavePositionData(place);
}

// The desktop's name of the app, which its icon goes by: the package id in lower case.
std::string AppId() {
    std::string id(CO::ANDROID_ID);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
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
    if (line.version) {
        std::cout << "kenmora " << engine::AppVersion::Text() << '\n';
        return 0;
    }
    try {
        const auto dataFolder = AppSetup::DataFolderOf(line.dataDir);
        // Two games on one data folder would write over each other's records; delivering reminders
        // may run beside a game.
        // A second start hands over to the game already running: its window comes to the front.
        if (!line.deliverReminders) {
            engine::RunningGame::Listen();
            std::string why;
            const auto lock = engine::DataFolder::Lock(dataFolder, &why);
            if (lock == engine::DataFolder::LockResult::Unavailable) {
                // Without the lock a second game could write beside the first: none starts.
                const std::string message = "Kenmora cannot take its data folder " + dataFolder.string() + " (" + why +
                                            "), so it does not start: another game may be using it";
                std::cerr << "kenmora: " << message << '\n';
                if (!line.headless) {
                    engine::ShowMessageWindow("Kenmora", message);
                }
                return 1;
            }
            if (lock == engine::DataFolder::LockResult::Held) {
                const std::string message = std::string(CO::ALREADY_RUNNING);
                std::cerr << "kenmora: " << message << " (data folder " << dataFolder.string() << ")\n";
                if (!line.headless && !engine::RunningGame::AskToShow(dataFolder)) {
                    engine::ShowMessageWindow("Kenmora", message);
                }
                return 0;
            }
            engine::RunningGame::NoteHolder(dataFolder);
        }
        if (line.deliverReminders) {
            // Reminders are planned only by a game; where none has been played (the package's hourly
            // timer runs for every user), there is nothing to deliver and nothing is made.
            if (!std::filesystem::exists(AppSetup::StoreFileOf(dataFolder))) {
                return 0;
            }
            if (!AppSetup::InstallStoreForReminders(dataFolder)) {
                return 0;  // the game mends the store at its next start, and tells the player
            }
            // Clicked, a reminder opens the game on the same data folder.
            std::error_code noProgram;
            std::vector<std::string> open = {std::filesystem::read_symlink("/proc/self/exe", noProgram).string()};
            if (noProgram) {
                open.clear();
            } else if (!line.dataDir.empty()) {
                open.insert(open.end(), {"--data-dir", std::filesystem::absolute(line.dataDir).string()});
            }
            engine::NotifySendNotifier notifier(AppId(), open);
            const int delivered = engine::StoredNotifications::DeliverDue(notifier, engine::Clock::Current().Now(), std::cout);
            engine::Preferences::Install(nullptr);
            return delivered < 0 ? 1 : 0;
        }
        AppSetup::InstallPreferences(dataFolder);
        engine::Analytics::Install(std::make_shared<engine::JsonLinesAnalytics>(dataFolder));
        engine::Adverts::Install(std::make_shared<HouseAdverts>(HouseAdverts::ModeFromSetting(std::getenv("KENMORA_ADS"))));
        AppSetup::InstallResources(AppSetup::AssetsFolder(), engine::DecodeImageFile);
        // The crests' atlas, which the map and every puzzle are cut from, is read while SDL starts.
        engine::Resources::PrefetchAtlas(CO::KAMON_ATLAS_PATH);
        InitLocalize::SetLanguageOverride(line.language);
        PlaceToOpen(line);

        engine::AppOptions options;
        options.headless = line.headless;
        options.frames = line.frames;
        options.screenshot = line.screenshot;
        options.inputScript = line.inputScript;
        options.width = line.headless || line.sizeGiven ? line.width : 1280;
        options.height = line.headless || line.sizeGiven ? line.height : 720;
        if (!line.headless && !line.sizeGiven) {
            options.placement = SettingData::LoadSettingData()->windowPlacement();
        }
        options.iconFile = (AppSetup::AssetsFolder() / "icons" / "kenmora-128.png").string();
        options.audioRate = CO::SOUND_SAMPLE_RATE;
        options.announce = line.announce;
        engine::SdlApp app(options);
        engine::Engine& engine = app.engine();
        engine.SetSceneLoadedListener([](const std::string& name) {
            std::cerr << "scene: " << name << '\n';
            scenes::ScreenShown(name);
        });
        scenes::RegisterGameScenes(engine);
        engine.LoadSceneNow(line.showcase ? "Showcase" : "TitleScene");
        if (auto* stored = dynamic_cast<engine::StoredPush*>(&engine::PushNotifications::Get())) {
            stored->Register();
        }
        app.Run();
        if (!line.headless) {
            SettingData::KeepWindowPlacement(app.placement());
        }
        // A run ends at once: the records are saved and the store closed; the window, its GL
        // context and the audio output (whose close would wait out two of its buffers) go with
        // the process instead of being taken down.
        const bool saved = AppSetup::ClosePreferences();
        std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();  // the check a normal exit would have run
#endif
        std::_Exit(saved ? 0 : 1);
    } catch (const std::exception& error) {
        std::cerr << "kenmora: " << error.what() << '\n';
        return 1;
    }
}
