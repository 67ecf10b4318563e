#include "support/EngineSupport.h"

#include <fstream>
#include <random>

#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiBuilder.h"

namespace testing_support {

void FlakyStore::SetString(std::string_view key, std::string_view value) {
    Check();
    kept.SetString(key, value);
}

void FlakyStore::DeleteKey(std::string_view key) {
    Check();
    kept.DeleteKey(key);
}

// The check comes before anything is written, so a failed batch leaves the kept values as they
// were.
void FlakyStore::Apply(const std::vector<engine::PreferencesChange>& changes) {
    Check();
    kept.Apply(changes);
}

void FlakyStore::CheckRead() const {
    if (failingReads) {
        throw engine::PreferencesStoreError("preferences store test.sqlite3: cannot read: disk I/O error");
    }
}

void FlakyStore::Check() const {
    if (failing) {
        throw engine::PreferencesStoreError("preferences store test.sqlite3: cannot write: database or disk is full");
    }
}

InstalledServices::InstalledServices()
    : m_store(std::make_shared<engine::MemoryPreferencesStore>()),
      m_resources(std::make_shared<engine::MemoryResources>()) {
    engine::Preferences::Install(m_store);
    engine::Resources::Install(m_resources);
}

InstalledServices::~InstalledServices() {
    engine::Preferences::Install(nullptr);
    engine::Resources::Install(nullptr);
}

TemporaryFolder::TemporaryFolder() {
    std::random_device device;
    // The random number keeps test processes running side by side out of each other's folders.
    m_path = std::filesystem::temp_directory_path() / ("kenmora-test-" + std::to_string(device()));
    std::filesystem::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

CapturedShots::CapturedShots() {
    engine::DataFolder::Use(m_folder.path());
    // The writer captures this object, so the destructor has to unset it.
    engine::ScreenCapture::SetWriter([this](const std::string& path) { std::ofstream(path) << "shot " << ++m_shots; });
}

CapturedShots::~CapturedShots() {
    engine::ScreenCapture::SetWriter(nullptr);
    engine::DataFolder::Use({});
}

EngineFixture::EngineFixture() : m_engine(std::make_unique<engine::Engine>()) {
    m_engine->RegisterScene("Test", [this](engine::Scene& scene) { m_canvas = &engine::ui::MakeCanvas(scene); });
    // Loading runs the builder above, which sets m_canvas; the Fit below needs it.
    m_engine->LoadSceneNow("Test");
    m_events.Install();
    m_engine->input().SetScreenSize({1920, 1080});
    m_canvas->GetComponent<engine::Canvas>()->Fit({1920, 1080});
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_engine->Step(1.0f / 60.0f);
    }
}

void EngineFixture::Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int id) {
    engine::PointerEvent event;
    event.kind = kind;
    event.pointerId = id;
    event.position = at;
    // The event waits in the queue until the next Step.
    m_engine->input().Queue(event);
}

}  // namespace testing_support
