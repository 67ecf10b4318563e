/*
 * Holds the fixtures and helpers of the tests: text grids, stores that fail on demand, temporary
 * folders, and engines stepped by hand. The fixtures install process-wide services (preferences,
 * resources, platform, log sink, data folder, screenshot writer) when constructed and take them
 * out when destroyed, so two that install the same service should not overlap. GameFixture runs
 * the registered game scenes on top of OverlayResources, while EngineFixture runs one bare scene
 * with a canvas. Time advances in both only through Step, and queued input needs a Step after it.
 */
#include "support/TestSupport.h"

#include <random>
#include <stdexcept>

#include "engine/platform/Preferences.h"

namespace testing_support {

void FlakyStore::SetString(std::string_view key, std::string_view value) {
    Check();
    kept.SetString(key, value);
}

void FlakyStore::DeleteKey(std::string_view key) {
    Check();
    kept.DeleteKey(key);
}

// One check before the whole batch, so a failing store applies none of the changes and `kept`
// stays as it was.
void FlakyStore::Apply(const std::vector<engine::PreferencesChange>& changes) {
    Check();
    kept.Apply(changes);
}

// Reads have a flag of their own, so a test can let reads fail while writes work, or the reverse.
// HasKey and GetString both pass here first.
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

std::vector<Board::State> Line(const std::string& text) {
    // A character outside the three throws, so a typing slip in a test's grid stops the test
    // instead of reading as an empty cell.
    std::vector<Board::State> cells;
    for (const char c : text) {
        switch (c) {
            case '#': cells.push_back(Board::State::Box); break;
            case 'x': cells.push_back(Board::State::Cross); break;
            case '.': cells.push_back(Board::State::Nothing); break;
            default: throw std::invalid_argument(std::string("unknown cell character ") + c);
        }
    }
    return cells;
}

std::vector<Board::State> Cells(const std::vector<std::string>& rows) {
    std::vector<Board::State> cells;
    for (const auto& row : rows) {
        const auto line = Line(row);
        cells.insert(cells.end(), line.begin(), line.end());
    }
    return cells;
}

BoardMap Map(const std::vector<std::string>& rows) {
    return BoardMap(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()), Cells(rows));
}

BoardMap MapOfSize(int width, int height, const std::vector<std::string>& topRows) {
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (size_t i = 0; i < topRows.size(); ++i) {
        // Cells to the right of the given text stay empty, as do the rows below the last one
        // listed.
        rows[i].replace(0, topRows[i].size(), topRows[i]);
    }
    return Map(rows);
}

std::vector<std::string> Rows(const Board& board) {
    std::vector<std::string> rows;
    for (int y = 0; y < board.height(); ++y) {
        std::string row;
        for (int x = 0; x < board.width(); ++x) {
            const auto s = board.get(x, y);
            row += s == Board::State::Box ? '#' : s == Board::State::Cross ? 'x' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

InstalledServices::InstalledServices()
    : m_store(std::make_shared<engine::MemoryPreferencesStore>()),
      m_resources(std::make_shared<engine::MemoryResources>()) {
    engine::Preferences::Install(m_store);
    engine::Resources::Install(m_resources);
}

// The installed services are global and share ownership of the two objects, so they are taken out
// here; otherwise the next test would start with this one's keys and resources.
InstalledServices::~InstalledServices() {
    engine::Preferences::Install(nullptr);
    engine::Resources::Install(nullptr);
}

TemporaryFolder::TemporaryFolder() {
    std::random_device device;
    m_path = std::filesystem::temp_directory_path() / ("kenmora-test-" + std::to_string(device()));
    std::filesystem::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing, which
    // would end the process from a destructor.
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace testing_support

#include <fstream>

#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/UiBuilder.h"

namespace testing_support {

CapturedShots::CapturedShots() {
    engine::DataFolder::Use(m_folder.path());
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // the writer returns. The count goes up first: the first shot reads "shot 1".
    engine::ScreenCapture::SetWriter([this](const std::string& path) { std::ofstream(path) << "shot " << ++m_shots; });
}

// The writer captures this object, so it is removed before the members go. The folder itself is
// deleted after this body, once nothing is directed to it.
CapturedShots::~CapturedShots() {
    engine::ScreenCapture::SetWriter(nullptr);
    engine::DataFolder::Use({});
}

}  // namespace testing_support

namespace testing_support {

EngineFixture::EngineFixture() : m_engine(std::make_unique<engine::Engine>()) {
    // The builder runs when the scene loads, so m_canvas is null until LoadSceneNow below. The
    // scene owns the canvas; the fixture only points to it.
    m_engine->RegisterScene("Test", [this](engine::Scene& scene) { m_canvas = &engine::ui::MakeCanvas(scene); });
    m_engine->LoadSceneNow("Test");
    m_events.Install();
    m_engine->input().SetScreenSize({1920, 1080});
    // Screen and canvas get the same size, so pointer positions and canvas layout refer to one
    // 1920x1080 screen.
    m_canvas->GetComponent<engine::Canvas>()->Fit({1920, 1080});
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_engine->Step(1.0f / 60.0f);
    }
}

// Only queues the event; a test calls Step for the engine to take it in.
void EngineFixture::Pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int id) {
    engine::PointerEvent event;
    event.kind = kind;
    event.pointerId = id;
    event.position = at;
    m_engine->input().Queue(event);
}

}  // namespace testing_support

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/res/FileResources.h"
#include "engine/sdl/SdlImages.h"
#include "frame/PositionData.h"
#include "scenes/GameScenes.h"

namespace testing_support {

OverlayResources::OverlayResources()
    : m_files(std::make_shared<engine::FileResources>(KENMORA_TEST_ASSETS, engine::DecodeImageFile)) {}

std::shared_ptr<const engine::SpriteAtlas> OverlayResources::LoadAtlas(std::string_view path) {
    auto atlas = m_memory.LoadAtlas(path);
    return atlas ? atlas : m_files->LoadAtlas(path);
}

// A text stored in memory hides the shipped one even when it is empty, since the optional then
// still holds a value.
std::optional<std::string> OverlayResources::LoadText(std::string_view path) {
    auto text = m_memory.LoadText(path);
    return text ? text : m_files->LoadText(path);
}

std::shared_ptr<const engine::Sprite> OverlayResources::LoadSprite(std::string_view path) {
    auto sprite = m_memory.LoadSprite(path);
    return sprite ? sprite : m_files->LoadSprite(path);
}

// Paths come from the shipped assets alone; what a test puts in memory has no effect here.
std::string OverlayResources::FilePath(std::string_view relative) { return m_files->FilePath(relative); }

GameFixture::GameFixture()
    : m_store(std::make_shared<engine::MemoryPreferencesStore>()),
      m_resources(std::make_shared<OverlayResources>()),
      m_platform(std::make_shared<engine::RecordingPlatform>()) {
    // The services are in place before Start builds the engine, so scenes find them from their
    // first load.
    engine::Preferences::Install(m_store);
    engine::Resources::Install(m_resources);
    engine::Platform::Install(m_platform);
    engine::Log::SetSink([this](std::string_view line) { m_log.emplace_back(line); });
    Start();
}

void GameFixture::Start() {
    m_engine = std::make_unique<engine::Engine>();
    // On a restart this assignment destroys the former event system before the new one is
    // installed.
    m_events = std::make_unique<engine::EventSystem>();
    m_events->Install();
    m_engine->input().SetScreenSize({1920, 1080});
    scenes::RegisterGameScenes(*m_engine);
    // Names are added in load order, so loaded() tells a test which scenes it went through.
    m_engine->SetSceneLoadedListener([this](const std::string& name) { m_loaded.push_back(name); });
}

GameFixture::~GameFixture() {
    // The engine goes first, while the services its scenes may use are still installed and the log
    // sink can still write to m_log.
    m_engine.reset();
    engine::Log::SetSink({});
    engine::Platform::Install(nullptr);
    engine::Resources::Install(nullptr);
    engine::Preferences::Install(nullptr);
}

// Store, resources, platform and log lines live on; only the engine, its events and the list of
// loaded scenes start afresh.
void GameFixture::Restart() {
    m_engine.reset();
    m_loaded.clear();
    Start();
}

void GameFixture::BootInto(const std::string& scene, const std::string& crest, int stage) {
    PositionData place;
    place.sceneName = scene;
    place.kamonName = crest;
    place.stageId = stage;
    // Saved before the title loads, so that the title finds the place to resume.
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

// Press and release fall in different frames, and one more frame runs after the release:
// framesHeld of 3 steps 4 frames. With 0 both events wait for the same frame.
void GameFixture::Tap(const std::string& name, int framesHeld) {
    Key(name, true);
    Step(framesHeld);
    Key(name, false);
    Step();
}

}  // namespace testing_support

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "frame/ChangePointTextController.h"
#include "frame/NowPointTextController.h"
#include "frame/ToastController.h"

namespace testing_support {

// The pointers are borrowed from objects under the canvas and hold only as long as these do.
PointViews::PointViews(engine::GameObject& canvas) {
    using engine::ui::MakeText;
    nowText = &MakeText(canvas, "Points", {0, 400}, {300, 80}, "", 40);
    now = &nowText->gameObject().AddComponent<NowPointTextController>();
    floatText = &MakeText(canvas, "Change", {0, 0}, {300, 80}, "", 40);
    change = &floatText->gameObject().AddComponent<ChangePointTextController>();
    engine::GameObject& panel = engine::ui::MakeObject(canvas, "Toast", {0, 0}, {800, 120});
    panel.AddComponent<engine::CanvasGroup>();
    engine::Text& toastText = MakeText(panel, "Text", {0, 0}, {780, 100}, "", 40);
    {
        engine::Engine::Build build;  // the scene sets the toast's text before it wakes
        toast = &panel.AddComponent<ToastController>();
        // Set while the build is still open; the closing brace ends the build with the field
        // filled.
        toast->_ToastTextObject = &toastText.gameObject();
    }
    touch = &engine::ui::MakeObject(canvas, "Touch", {300, -200}, {10, 10});
}

}  // namespace testing_support

namespace testing_support {

// Names follow the index, so two states give "k0" and "k1" in that order. Other fields keep their
// defaults.
std::shared_ptr<ProgressData> ProgressOf(const std::vector<KamonState>& states) {
    auto progress = std::make_shared<ProgressData>();
    for (std::size_t i = 0; i < states.size(); ++i) {
        KamonData crest;
        crest.kamonName = "k" + std::to_string(i);
        crest.kamonState = states[i];
        progress->kamonDatas.push_back(crest);
    }
    return progress;
}

}  // namespace testing_support
