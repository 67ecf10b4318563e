#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/res/Resources.h"
#include "model/BoardMap.h"

namespace testing_support {

// Cells from text rows: '#' Box, 'x' Cross, '.' Nothing.
std::vector<Board::State> Cells(const std::vector<std::string>& rows);
// One line from text, as Cells reads a row.
std::vector<Board::State> Line(const std::string& text);
// A solution from text rows.
BoardMap Map(const std::vector<std::string>& rows);
// A square solution of size by size cells where only the listed rows' text is given; other rows empty.
BoardMap MapOfSize(int width, int height, const std::vector<std::string>& topRows);
// The grid of a board as text rows, as Cells reads them.
std::vector<std::string> Rows(const Board& board);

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

}  // namespace testing_support

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/InputEvents.h"

namespace testing_support {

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

namespace testing_support {

// Resources from memory first, then from the shipped assets.
class OverlayResources final : public engine::ResourceProvider {
public:
    OverlayResources();
    engine::MemoryResources& memory() { return m_memory; }
    std::shared_ptr<const engine::SpriteAtlas> LoadAtlas(std::string_view path) override;
    std::optional<std::string> LoadText(std::string_view path) override;
    std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view path) override;
    std::string FilePath(std::string_view relative) override;

private:
    engine::MemoryResources m_memory;
    std::shared_ptr<engine::ResourceProvider> m_files;
};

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

class NowPointTextController;
class ChangePointTextController;
class ToastController;
namespace engine {
class Text;
}

namespace testing_support {

// The points views a scene puts where points change: the current points, the floating change text,
// the toast, and the object whose position the floating text starts from.
struct PointViews {
    explicit PointViews(engine::GameObject& canvas);
    engine::Text* nowText;
    NowPointTextController* now;
    engine::Text* floatText;
    ChangePointTextController* change;
    ToastController* toast;
    engine::GameObject* touch;
};

}  // namespace testing_support

#include "frame/ProgressData.h"

namespace testing_support {

// A progress of crests "k0", "k1", ... in these states.
std::shared_ptr<ProgressData> ProgressOf(const std::vector<KamonState>& states);

}  // namespace testing_support
