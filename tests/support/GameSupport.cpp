/*
 * Builds a whole game on in-memory services, drives it with queued keys and fixed frames, and
 * takes it down again. The services are installed once for the fixture's life, while the engine
 * and its event system come from Start, which a restart runs again on the same store. Key events
 * are only queued, so a frame has to be stepped before their effect can show.
 */
#include "support/GameSupport.h"

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/platform/Preferences.h"
#include "records/PositionData.h"
#include "scenes/GameScenes.h"

namespace testing_support {

GameFixture::GameFixture()
    : m_store(std::make_shared<engine::MemoryPreferencesStore>()),
      m_resources(std::make_shared<OverlayResources>()),
      m_platform(std::make_shared<engine::RecordingPlatform>()) {
    engine::Preferences::Install(m_store);
    engine::Resources::Install(m_resources);
    engine::Platform::Install(m_platform);
    engine::Log::SetSink([this](std::string_view line) { m_log.emplace_back(line); });
    Start();
}

void GameFixture::Start() {
    m_engine = std::make_unique<engine::Engine>();
    m_events = std::make_unique<engine::EventSystem>();
    m_events->Install();
    m_engine->input().SetScreenSize({1920, 1080});
    scenes::RegisterGameScenes(*m_engine);
    m_engine->SetSceneLoadedListener([this](const std::string& name) { m_loaded.push_back(name); });
}

GameFixture::~GameFixture() {
    // The engine goes first, while the services and the log sink are still in place for its
    // teardown. The sink captures this fixture, so it must be cleared before m_log is gone.
    m_engine.reset();
    engine::Log::SetSink({});
    engine::Platform::Install(nullptr);
    engine::Resources::Install(nullptr);
    engine::Preferences::Install(nullptr);
}

void GameFixture::Restart() {
    // The old engine is destroyed before Start makes the next one. The store and m_log keep their
    // contents; only the list of loaded scenes starts over.
    m_engine.reset();
    m_loaded.clear();
    Start();
}

void GameFixture::BootInto(const std::string& scene, const std::string& crest, int stage) {
    PositionData place;
    place.sceneName = scene;
    place.kamonName = crest;
    place.stageId = stage;
    PositionData::SavePositionData(place);
    m_engine->LoadSceneNow(std::string(CO::TITLE_SCENE));
    Step(2);
}

void GameFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_engine->Step(1.0f / 60.0f);
    }
}

void GameFixture::Key(const std::string& name, bool down) { m_engine->input().Queue(engine::KeyEvent{name, down}); }

std::string GameFixture::Focused() {
    const engine::FocusGroup* top = engine::FocusGroup::Top();
    return top != nullptr && top->focused() != nullptr ? top->focused()->gameObject().name() : "(none)";
}

// The release gets a frame of its own after the held ones, so a tap held for 3 frames runs 4.
void GameFixture::Tap(const std::string& name, int framesHeld) {
    Key(name, true);
    Step(framesHeld);
    Key(name, false);
    Step();
}

}  // namespace testing_support
