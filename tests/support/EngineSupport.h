#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/platform/Platform.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace testing_support {

// A store whose writes fail while `failing` is set, as a full disk or a locked file makes them.
class FlakyStore final : public engine::PreferencesStore {
public:
    bool failing = false;
    bool failingReads = false;
    engine::MemoryPreferencesStore kept;

    bool HasKey(std::string_view key) override {
        CheckRead();
        return kept.HasKey(key);
    }
    std::string GetString(std::string_view key) override {
        CheckRead();
        return kept.GetString(key);
    }
    // All of the changes or none, as a database's transaction.
    void Apply(const std::vector<engine::PreferencesChange>& changes) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

private:
    void Check() const;
    void CheckRead() const;
};

// A fresh in-memory preferences store and resource set, installed for the life of the fixture.
class InstalledServices {
public:
    InstalledServices();
    ~InstalledServices();
    engine::MemoryPreferencesStore& store() { return *m_store; }
    engine::MemoryResources& resources() { return *m_resources; }

private:
    std::shared_ptr<engine::MemoryPreferencesStore> m_store;
    std::shared_ptr<engine::MemoryResources> m_resources;
};

// A new empty folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Screenshots go to a temporary data folder for the life of the object, each written at once as a
// small text "shot N".
class CapturedShots {
public:
    CapturedShots();
    ~CapturedShots();
    const std::filesystem::path& folder() const { return m_folder.path(); }
    int shots() const { return m_shots; }

private:
    TemporaryFolder m_folder;
    int m_shots = 0;
};

// An engine with one loaded scene holding a canvas, its event system installed, and a fixed step.
class EngineFixture {
public:
    EngineFixture();
    ~EngineFixture();
    engine::Engine& engine() { return *m_engine; }
    engine::Scene& scene() { return *m_engine->activeScene(); }
    engine::GameObject& canvas() { return *m_canvas; }
    // Runs frames of 1/60 s each.
    void Step(int frames = 1);
    // Queues a pointer event in screen pixels of a 1920x1080 screen.
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int id = 0);

private:
    std::unique_ptr<engine::Engine> m_engine;
    engine::EventSystem m_events;
    engine::GameObject* m_canvas = nullptr;
};

}  // namespace testing_support
