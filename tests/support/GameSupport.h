#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/AssetSupport.h"
#include "support/EngineSupport.h"

namespace testing_support {

// The game's scenes on an engine, with an in-memory store, the shipped assets (which a test may
// overlay) and recording platform services; steps frames of 1/60 s.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();
    engine::Engine& engine() { return *m_engine; }
    engine::MemoryPreferencesStore& store() { return *m_store; }
    OverlayResources& resources() { return *m_resources; }
    engine::RecordingPlatform& platform() { return *m_platform; }
    const std::vector<std::string>& loaded() const { return m_loaded; }
    std::vector<std::string>& log() { return m_log; }

    // Stores the place the title resumes, then boots the title.
    void BootInto(const std::string& scene, const std::string& crest, int stage);
    void Step(int frames = 1);
    void Key(const std::string& name, bool down);
    void Tap(const std::string& name, int framesHeld = 1);
    // A key with no role anywhere: from it on the player uses keys, and every focus shows.
    void UseKeys() { Tap("F12"); }
    // The name of the object the top focus group has focused, or "(none)".
    static std::string Focused();
    // Replaces the engine with a new one on the same store, as a restart does.
    void Restart();

private:
    void Start();
    std::shared_ptr<engine::MemoryPreferencesStore> m_store;
    std::shared_ptr<OverlayResources> m_resources;
    std::shared_ptr<engine::RecordingPlatform> m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
    std::vector<std::string> m_loaded;
    std::vector<std::string> m_log;
};

}  // namespace testing_support
