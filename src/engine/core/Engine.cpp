/*
 * Runs the engine one frame at a time and owns the scenes, the systems and the list of components
 * that Step walks. GameObject registers and wakes components through Engine::Current, and Destroy
 * queues what should go; Step then calls the components in the order they were registered and
 * empties the queues near the end of the frame. Scene loads wait in m_pendingScene until the next
 * Step. Apart from the Mailbox, whose mutex lets other threads hand work over, the state here has
 * no locking and belongs to the main thread.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/RenderVersion.h"
#include "engine/core/Routine.h"
#include "engine/input/InputSystem.h"
#include "engine/rx/Watchers.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : m_input(std::make_unique<InputSystem>()),
      m_tweens(std::make_unique<TweenManager>()),
      m_watchers(std::make_unique<Watchers>()),
      m_timers(std::make_unique<Timers>()),
      m_routines(std::make_unique<Routines>()),
      m_audio(std::make_unique<AudioSystem>()) {
    // A throw here leaves g_current pointing at the first engine, since the destructor does not
    // run for an object whose constructor failed.
    if (g_current != nullptr) {
        throw std::logic_error("only one engine may exist at a time");
    }
    // Set before the persistent scene is built, because object and component code finds the engine
    // through Current.
    g_current = this;
    m_persistentScene = std::make_unique<Scene>("Persistent");
}

Engine::~Engine() {
    // Closing comes first, so threads that still hold the mailbox can queue nothing while the rest
    // goes. The scenes are deleted while g_current is still set, because code they run on the way
    // out may call Current, as Destroy does.
    m_mailbox->Close();
    m_activeScene.reset();
    m_persistentScene.reset();
    m_routines.reset();
    m_tweens->KillAll();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (g_current == nullptr) {
        throw std::logic_error("no engine exists");
    }
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    m_builders.insert_or_assign(std::move(name), std::move(builder));
}

bool Engine::HasScene(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

// The first request wins: until ChangeScene takes the pending name, later calls are ignored. An
// unknown name throws at once, in the caller, rather than in the next frame.
void Engine::LoadScene(std::string name) {
    if (!HasScene(name)) {
        throw std::invalid_argument("no scene named " + name);
    }
    if (m_pendingScene.empty() && !m_loadsStopped) {
        m_pendingScene = std::move(name);
    }
}

// Deletes the old scene before the builder runs, so the two never exist side by side. Compacting
// shifts indices in m_components, which is harmless from ChangeScene because Step has not started
// its loops yet.
void Engine::LoadSceneNow(const std::string& name) {
    const auto builder = m_builders.find(name);
    if (builder == m_builders.end()) {
        throw std::invalid_argument("no scene named " + name);
    }
    m_activeScene.reset();
    CompactComponents();
    m_activeScene = std::make_unique<Scene>(name);
    {
        // The inner block ends the build before the listener is called, so unless an outer build
        // is open, the components on active objects have had Awake and OnEnable by then.
        Build build;
        builder->second(*m_activeScene);
    }
    RenderVersion::Touch();
    if (m_sceneLoaded) {
        m_sceneLoaded(name);
    }
}

void Engine::ChangeScene() {
    if (m_pendingScene.empty()) {
        return;
    }
    const std::string name = std::move(m_pendingScene);
    // A moved-from string has no specified content, and an empty name is what means "nothing
    // pending".
    m_pendingScene.clear();
    // Scenes that load a scene in every frame would run forever without showing anything.
    const long frame = m_time.frameCount();
    // Loads in frames 10, 11 and 12 count 1, 2, 3; a next load in frame 14 starts again at 1. With
    // a limit of 30, the 31st load in a row is refused and m_loadsStopped makes LoadScene drop
    // later requests.
    m_loadsInARow = frame == m_lastLoadFrame + 1 ? m_loadsInARow + 1 : 1;
    m_lastLoadFrame = frame;
    if (m_loadsInARow > kMostLoadsInARow) {
        m_loadsStopped = true;
        Log::Error("engine: a scene was loaded in each of the last " + std::to_string(kMostLoadsInARow) +
                   " frames; staying on " + (m_activeScene ? m_activeScene->name() : std::string("no scene")) +
                   " instead of loading " + name);
        return;
    }
    LoadSceneNow(name);
}

// Does nothing for a child object or one that is already persistent. The object keeps its address,
// since only its owning pointer moves between the root lists, so references to it stay valid.
void Engine::DontDestroyOnLoad(GameObject& root) {
    if (root.parent() != nullptr || root.scene() == m_persistentScene.get()) {
        return;
    }
    Scene* from = root.scene();
    auto& roots = from->m_roots;
    const auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& o) { return o.get() == &root; });
    if (found == roots.end()) {
        return;
    }
    std::unique_ptr<GameObject> moved = std::move(*found);
    roots.erase(found);
    // Each object stores its own scene pointer, so the whole subtree must be updated, not just the
    // root.
    std::function<void(GameObject&)> rescene = [&](GameObject& o) {
        o.m_scene = m_persistentScene.get();
        for (auto& c : o.m_children) {
            rescene(*c);
        }
    };
    rescene(*moved);
    m_persistentScene->m_roots.push_back(std::move(moved));
}

GameObject* Engine::Find(std::string_view name) const {
    if (m_activeScene) {
        if (GameObject* found = m_activeScene->Find(name)) {
            return found;
        }
    }
    return m_persistentScene->Find(name);
}

void Engine::Mailbox::Post(std::function<void()> fn) {
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_open) {
            return;
        }
        m_posted.push_back(std::move(fn));
        // The callback is copied under the lock but called after it is released: a wake function
        // that uses the mailbox would otherwise lock the same mutex twice.
        wake = m_wake;
    }
    if (wake) {
        wake();
    }
}

// Swapping empties the queue in one step, so the work runs without the lock and whatever it posts
// waits for the next Take.
std::vector<std::function<void()>> Engine::Mailbox::Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::function<void()>> taken;
    taken.swap(m_posted);
    return taken;
}

void Engine::Mailbox::Close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
    m_posted.clear();
}

bool Engine::Mailbox::HasPosts() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_posted.empty();
}

void Engine::Mailbox::SetWake(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake = std::move(wake);
}

// The last test finds components that went live after this frame's Start pass; without it a
// sleeping loop would delay their Start.
bool Engine::NeedsNextFrame() const {
    return m_frameRequested || !m_pendingScene.empty() || m_tweens->AnyActive() ||
           m_routines->count() > 0 || m_input->Busy() || !m_toWake.empty() || !m_destroyObjects.empty() ||
           !m_destroyComponents.empty() || !m_endOfFrame.empty() || m_mailbox->HasPosts() ||
           std::any_of(m_components.begin(), m_components.end(),
                       [](const Ref<Component>& c) { return c && c->m_live && !c->m_started; });
}

double Engine::SecondsIdleAllowed(double most) const {
    if (NeedsNextFrame()) {
        return 0;
    }
    const double timer = m_timers->SecondsToNext();
    // A negative time counts as no timer. With most at 0.5, a timer due in 0.2 gives 0.2, one due
    // in 3 gives 0.5, and -1 gives 0.5.
    return timer < 0 ? most : std::min(most, timer);
}

void Engine::Post(std::function<void()> fn) { m_mailbox->Post(std::move(fn)); }

Engine::Build::Build() { ++Current().m_buildDepth; }

Engine::Build::~Build() {
    Engine& engine = Current();
    // The depth is already 0 when the flush starts, so Wake calls Awake directly instead of
    // queueing again. A nested build going from 2 to 1 wakes nothing.
    if (--engine.m_buildDepth == 0) {
        engine.FlushBuild();
    }
}

void Engine::Register(Component* component) { m_components.emplace_back(component); }

// Inside a build this only queues, and the same component may be queued twice; the m_awoken test
// drops the repeat.
void Engine::Wake(Component* component) {
    if (m_buildDepth > 0) {
        m_toWake.emplace_back(component);
        return;
    }
    if (component->m_awoken || component->m_destroyPending) {
        return;
    }
    // Set before Awake, so an Awake that changes its object's activity does not get woken a second
    // time through RefreshActivity.
    component->m_awoken = true;
    component->Awake();
    component->RefreshLive();
}

// Components on inactive objects are dropped from the queue unwoken; RefreshActivity wakes them
// when their object becomes active. If an Awake opens and closes a build of its own, that inner
// flush wakes the rest and clears the queue, and this loop then ends.
void Engine::FlushBuild() {
    // Waking may build more (templates instantiated in Awake); those are woken in this loop too.
    for (std::size_t i = 0; i < m_toWake.size(); ++i) {
        Component* component = m_toWake[i].get();
        if (component != nullptr && component->gameObject().activeInHierarchy()) {
            Wake(component);
        }
    }
    m_toWake.clear();
}

void Engine::QueueDestroy(GameObject* object) { m_destroyObjects.emplace_back(object); }

void Engine::QueueDestroy(Component* component) {
    component->m_destroyPending = true;
    m_destroyComponents.emplace_back(component);
}

void Engine::RunDestruction() {
    // OnDestroy may queue more, so the lists are swapped out before they are walked and the loop
    // repeats until both stay empty. An empty ref is something already gone, such as a child
    // deleted along with its parent.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(m_destroyComponents);
        for (auto& ref : components) {
            Component* component = ref.get();
            if (component == nullptr) {
                continue;
            }
            component->TearDown();
            RenderVersion::Touch(component->m_gameObject);  // a group's fading, say, goes with it
            auto& owned = component->m_gameObject->m_components;
            std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
            m_componentsHaveGaps = true;
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(m_destroyObjects);
        for (auto& ref : objects) {
            GameObject* object = ref.get();
            if (object == nullptr) {
                continue;
            }
            // Teardown runs while the object still hangs in its tree, so OnDisable and OnDestroy
            // can still reach its parent and scene.
            object->TearDown();
            object->Detach();  // the returned owner deletes the subtree here
            m_componentsHaveGaps = true;
        }
    }
    if (m_componentsHaveGaps) {
        CompactComponents();
    }
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == m_applicationPaused) {
        return;
    }
    m_applicationPaused = paused;
    m_audio->device().SetPaused(paused);  // music and sounds hold where they are
    // Handlers may add components and so reallocate the list, hence the fixed count and the access
    // by index. Newly added ones are not told.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i].get();
        if (c != nullptr && c->m_live) {
            c->OnApplicationPause(paused);
        }
    }
}

void Engine::CompactComponents() {
    std::erase_if(m_components, [](const Ref<Component>& c) { return !c; });
    m_componentsHaveGaps = false;
}

void Engine::Step(float deltaSeconds, float realSeconds) {
    // Cleared first, so that a RequestFrame made during this frame still counts when m_rested is
    // worked out at the end.
    m_frameRequested = false;
    m_time.Advance(deltaSeconds, realSeconds < 0 ? deltaSeconds : realSeconds,
                   m_rested ? kRestedFrameSeconds : deltaSeconds);
    // Comes before the component count is taken, so a new scene's components get Start and Update
    // in this same frame.
    ChangeScene();
    m_input->BeginFrame();

    // Components added during Start or Update lie beyond count and wait for the next frame; the
    // list is only compacted after destruction, so indices hold for the whole frame.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i].get();
        if (c != nullptr && c->m_live && !c->m_started) {
            c->m_started = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i].get();
        // A component enabled after the Start loop has passed it is live but not started; it waits
        // for the next frame, so Update never precedes Start.
        if (c != nullptr && c->m_live && c->m_started) {
            c->Update();
        }
    }
    m_routines->Resume();
    m_watchers->Poll();
    m_timers->Poll();
    m_tweens->Update(m_time);
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i].get();
        if (c != nullptr && c->m_live && c->m_started) {
            c->LateUpdate();
        }
    }

    // Runs before destruction, so objects that posted work destroys are gone before the frame is
    // drawn.
    for (auto& fn : m_mailbox->Take()) {
        fn();
    }

    RunDestruction();
    if (m_renderer != nullptr) {
        m_renderer->Render();
    }
    std::vector<std::function<void()>> endOfFrame;
    // A function that calls AtEndOfFrame again lands in the emptied member list and runs next
    // frame, not in this loop.
    endOfFrame.swap(m_endOfFrame);
    for (auto& fn : endOfFrame) {
        fn();
    }
    m_rested = !NeedsNextFrame();
}

}  // namespace engine
