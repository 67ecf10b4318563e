#pragma once

// The game in a headless app on the software renderer with the shipped assets and a store of its
// own: what the whole-screen benchmarks run.

#include <functional>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlImages.h"
#include "frame/AppSetup.h"
#include "scenes/GameScenes.h"

class BenchGame {
public:
    // storeRecords writes what the store holds before the title boots; then frames run.
    BenchGame(const std::function<void()>& storeRecords, int frames) {
        AppSetup::InstallPreferences(m_folder.path().string());
        AppSetup::InstallResources(KENMORA_BENCH_ASSETS, engine::DecodeImageFile);
        storeRecords();
        engine::AppOptions options;
        options.headless = true;
        options.frames = 1;
        options.audioRate = CO::SOUND_SAMPLE_RATE;
        m_app = std::make_unique<engine::SdlApp>(options);
        scenes::RegisterGameScenes(m_app->engine());
        m_app->engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
        Frames(frames);
    }
    engine::SdlApp& app() { return *m_app; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_app->StepFrame();
        }
    }

private:
    BenchFolder m_folder;  // outlives the app
    std::unique_ptr<engine::SdlApp> m_app;
};
