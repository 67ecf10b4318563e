#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class InputSystem;
class TweenManager;
class Watchers;
class Timers;
class Routines;
class AudioSystem;

// Draws the scenes at the end of a frame; the platform layer provides it.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // Draws the frame if anything changed since the last one.
    virtual void Render() = 0;
};

// Builds a scene's objects, components and graphs.
using SceneBuilder = std::function<void(Scene&)>;

// The engine: one main thread, one frame at a time, driven from outside by Step.
//
// A frame, in order: a requested scene change; input events; Start of new components, then Update
// (state machines run here); routines; value watchers; timers; tweens and their callbacks;
// LateUpdate; work posted from other threads; deferred destruction; rendering; end-of-frame work
// (screen capture).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; throws std::logic_error when none exists.
    static Engine& Current();
    static bool Exists();

    // The most time a frame hands to what runs each frame when the frame before needed no next
    // one (nothing moved: the time since is a wait, not play time).
    static constexpr float kRestedFrameSeconds = 1.0f / 60.0f;

    // Runs one frame of deltaSeconds of game time (and as much real time, unless given). After a
    // frame that needed no next one, the clocks move by all of it (timers come on time) but the
    // frame's delta is at most kRestedFrameSeconds: a press after a pause starts no hold and jumps
    // no animation.
    void Step(float deltaSeconds, float realSeconds = -1);

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Loads the named scene at the start of the next frame; the current one is unloaded then. When
    // scenes have been loaded in each of the last kMostLoadsInARow frames, the engine stays on the
    // scene it has, reports it once, and takes no more loads.
    void LoadScene(std::string name);
    static constexpr int kMostLoadsInARow = 30;
    // Loads the named scene now (for start-up and tests).
    void LoadSceneNow(const std::string& name);
    Scene* activeScene() const { return m_activeScene.get(); }
    // Objects here survive scene changes.
    Scene& persistentScene() { return *m_persistentScene; }
    // Moves a root object into the persistent scene.
    void DontDestroyOnLoad(GameObject& root);
    // The first object of that name in the active scene, then the persistent one; or null.
    GameObject* Find(std::string_view name) const;
    // The first live component of type T in the active scene, then the persistent one, inactive
    // objects included; or null.
    template <class T>
    T* FindComponent() const {
        for (const Scene* scene : {m_activeScene.get(), m_persistentScene.get()}) {
            if (scene == nullptr) {
                continue;
            }
            for (const auto& root : scene->roots()) {
                if (T* found = root->GetComponentInChildren<T>(true)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // Called with the scene's name each time a scene has been loaded.
    void SetSceneLoadedListener(std::function<void(const std::string&)> listener) {
        m_sceneLoaded = std::move(listener);
    }

    // Systems.
    Time& time() { return m_time; }
    InputSystem& input() { return *m_input; }
    TweenManager& tweens() { return *m_tweens; }
    Watchers& watchers() { return *m_watchers; }
    Timers& timers() { return *m_timers; }
    Routines& routines() { return *m_routines; }
    AudioSystem& audio() { return *m_audio; }
    void SetRenderer(FrameRenderer* renderer) { m_renderer = renderer; }
    FrameRenderer* renderer() const { return m_renderer; }
    // The frame rate the platform's loop aims for.
    int targetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int rate) { m_targetFrameRate = rate > 0 ? rate : 60; }

    // Work handed to the main thread from other threads. It may outlive its engine: a thread holds it,
    // not the engine, and what it posts once the engine has gone is dropped.
    class Mailbox {
    public:
        void Post(std::function<void()> fn);
        std::vector<std::function<void()>> Take();
        void Close();
        bool HasPosts();
        // Called after every post, on the posting thread: a sleeping loop wakes up.
        void SetWake(std::function<void()> wake);

    private:
        std::mutex m_mutex;
        std::vector<std::function<void()>> m_posted;
        std::function<void()> m_wake;
        bool m_open = true;
    };

    // Whether the next frame has work of its own, whatever arrives meanwhile: a tween, a routine, a
    // key or pointer held or queued, a scene to load, components to start or to destroy, posted
    // work, or a component that asked for it (RequestFrame) during this frame.
    bool NeedsNextFrame() const;
    // Asks for the next frame (an animation a component runs itself).
    void RequestFrame() { m_frameRequested = true; }
    // How long a window's loop may wait for an event before the next frame: 0 when the next frame
    // has work, else until the earliest timer is due, at most most seconds.
    double SecondsIdleAllowed(double most) const;
    // Tells every live component that the app went to the background or came back; nothing when it
    // already was so.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return m_applicationPaused; }
    // Runs fn on the main thread during the next frame; safe to call from any thread.
    void Post(std::function<void()> fn);
    // The engine's mailbox, for a thread to keep: take it on the main thread, post from any.
    std::shared_ptr<Mailbox> mailbox() const { return m_mailbox; }
    // Runs fn once at the end of the current frame, after rendering.
    void AtEndOfFrame(std::function<void()> fn) { m_endOfFrame.push_back(std::move(fn)); }

    // Building: components added inside a build are woken together when the outermost build ends.
    class Build {
    public:
        Build();
        ~Build();
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;
    };

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);

    void Register(Component* component);
    void Wake(Component* component);
    void FlushBuild();
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void RunDestruction();
    void ChangeScene();
    void CompactComponents();

    Time m_time;
    std::unique_ptr<InputSystem> m_input;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<Watchers> m_watchers;
    std::unique_ptr<Timers> m_timers;
    std::unique_ptr<Routines> m_routines;
    std::unique_ptr<AudioSystem> m_audio;
    FrameRenderer* m_renderer = nullptr;
    int m_targetFrameRate = 60;

    std::map<std::string, SceneBuilder, std::less<>> m_builders;
    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_persistentScene;
    std::string m_pendingScene;
    long m_lastLoadFrame = -10;
    int m_loadsInARow = 0;
    bool m_loadsStopped = false;
    std::function<void(const std::string&)> m_sceneLoaded;

    std::vector<Ref<Component>> m_components;  // every component, in the order added; empty once gone
    bool m_componentsHaveGaps = false;
    int m_buildDepth = 0;
    std::vector<Ref<Component>> m_toWake;
    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;

    std::shared_ptr<Mailbox> m_mailbox = std::make_shared<Mailbox>();
    bool m_applicationPaused = false;
    bool m_frameRequested = false;
    bool m_rested = false;  // the last frame needed no next one
    std::vector<std::function<void()>> m_endOfFrame;
};

}  // namespace engine
