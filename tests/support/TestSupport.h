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

}  // namespace testing_support

#include "engine/core/Engine.h"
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
