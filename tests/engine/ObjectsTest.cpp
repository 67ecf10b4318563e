// Scene objects and components: the lifecycle order, deferred destruction, references, activity,
// templates and scene changes.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// Records its lifecycle calls into a shared log as "name:call".
class Probe : public Component {
public:
    // The log is held by reference and must outlive the component, since OnDestroy still writes to
    // it.
    Probe(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // Runs inside Awake, after the call is noted. AddComponent wakes a component at once on an
    // active object, so this can only be set in time while an Engine::Build is open or the object
    // is inactive.
    std::function<void()> onAwake;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) {
            onAwake();
        }
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { m_log.push_back(m_name + ":" + call); }
    std::vector<std::string>& m_log;
    std::string m_name;
};

class ObjectsTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    testing_support::EngineFixture fixture;
};

TEST_F(ObjectsTest, CallsComeInTheDocumentedOrder) {
    GameObject& object = fixture.canvas().AddChild("a");
    object.AddComponent<Probe>(log, "a");
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    fixture.Step();
    fixture.Step();
    // Start comes once, just before the first Update, so the second frame adds only Update and
    // LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                                             "a:Update", "a:LateUpdate"}));
    log.clear();
    Destroy(object);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    fixture.Step();
    // A component marked for destruction still gets its full last frame, then OnDisable before
    // OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectsTest, ComponentsOfOneBuildWakeTogetherAfterIt) {
    {
        // Holds back the wake calls until it goes out of scope; the braces around it decide when
        // that happens.
        Engine::Build build;
        GameObject& a = fixture.canvas().AddChild("a");
        Probe& first = a.AddComponent<Probe>(log, "a");
        // Looks for "b" from within a's Awake. It is found even though b was added later, because
        // nothing wakes until the whole tree stands.
        first.onAwake = [&] { log.push_back(fixture.scene().Find("b") ? "a saw b" : "a missed b"); };
        a.AddChild("b").AddComponent<Probe>(log, "b");
        EXPECT_TRUE(log.empty());
    }
    // Each component gets Awake and OnEnable as a pair before the next one starts, in the order
    // they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a saw b", "a:OnEnable", "b:Awake", "b:OnEnable"}));
}

TEST_F(ObjectsTest, InactiveObjectsWakeWhenFirstActivated) {
    GameObject& parent = fixture.canvas().AddChild("parent");
    // Switched off before the component is added; otherwise the probe would wake inside
    // AddComponent.
    parent.SetActive(false);
    GameObject& child = parent.AddChild("child");
    child.AddComponent<Probe>(log, "c");
    EXPECT_TRUE(log.empty());
    // Nobody switched the child itself off: an inactive ancestor is enough.
    EXPECT_FALSE(child.activeInHierarchy());
    // The wake calls come within SetActive, without waiting for a frame.
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c:OnDisable");
    log.clear();
    fixture.Step();
    EXPECT_TRUE(log.empty()) << "an inactive component gets no frame calls";
}

TEST_F(ObjectsTest, ReferencesReadEmptyOnceTheObjectIsDestroyed) {
    GameObject& parent = fixture.canvas().AddChild("parent");
    GameObject& child = parent.AddChild("child");
    Probe& probe = child.AddComponent<Probe>(log, "c");
    Ref<GameObject> parentRef(&parent);
    Ref<GameObject> childRef(&child);
    Ref<Probe> probeRef(&probe);
    // Only the parent is named, but its child and the component on that child go with it, so all
    // three references must end up empty.
    Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    fixture.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    // Dereferencing an empty reference throws instead of reaching a dead object.
    EXPECT_THROW(*probeRef, std::logic_error);
    EXPECT_EQ(fixture.scene().Find("child"), nullptr);
}

TEST_F(ObjectsTest, ADestroyedComponentLeavesItsObject) {
    GameObject& object = fixture.canvas().AddChild("a");
    Probe& probe = object.AddComponent<Probe>(log, "a");
    Ref<Probe> ref(&probe);
    Destroy(probe);
    // Lookups stop finding the component at once, before the frame that removes it.
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    fixture.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.components().size(), 0u);
    EXPECT_EQ(fixture.scene().Find("a"), &object);
}

TEST_F(ObjectsTest, SiblingOrderAndLookups) {
    GameObject& list = fixture.canvas().AddChild("list");
    GameObject& a = list.AddChild("a");
    GameObject& b = list.AddChild("b");
    GameObject& c = list.AddChild("c");
    // Starting from a, b, c, this gives c, a, b; moving a to the end then gives c, b, a.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(list.child(0), &c);
    EXPECT_EQ(list.child(1), &b);
    EXPECT_EQ(list.child(2), &a);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.AddChild("deep");
    // A slash steps down one level per name, and a name that is not there yields null.
    EXPECT_EQ(list.FindChild("b/deep"), b.child(0));
    EXPECT_EQ(list.FindChild("b/none"), nullptr);
    EXPECT_EQ(fixture.engine().Find("deep"), b.child(0));
    // A moved object goes after the existing children, so "deep" keeps index 0 and c becomes 1.
    c.SetParent(&b);
    EXPECT_EQ(b.child(1), &c);
    // c is now under b, so this would make a loop of parents; it is refused with an exception.
    EXPECT_THROW(b.SetParent(&c), std::logic_error);
}

TEST_F(ObjectsTest, TemplatesBuildUnderTheirParentAndWakeTogether) {
    // The builder only fills in the root it is handed; Instantiate supplies the name and the
    // parent.
    const Template row{"Row", [&](GameObject& root) {
                           root.AddComponent<Probe>(log, "row");
                           root.AddChild("label").AddComponent<Probe>(log, "label");
                       }};
    GameObject& made = Instantiate(row, fixture.canvas());
    EXPECT_EQ(made.name(), "Row");
    EXPECT_EQ(made.parent(), &fixture.canvas());
    // Everything is awake by the time Instantiate returns, the root's component before the
    // child's.
    EXPECT_EQ(log, (std::vector<std::string>{"row:Awake", "row:OnEnable", "label:Awake", "label:OnEnable"}));
}

TEST_F(ObjectsTest, ASceneChangeHappensAtTheNextFrameAndKeepsPersistentObjects) {
    // Registering only stores the builder; "fresh" appears when the scene is loaded.
    fixture.engine().RegisterScene("Next", [](Scene& scene) { scene.CreateObject("fresh"); });
    GameObject& keeper = fixture.scene().CreateObject("keeper");
    keeper.AddComponent<Probe>(log, "keeper");
    fixture.canvas().AddChild("gone").AddComponent<Probe>(log, "gone");
    fixture.engine().DontDestroyOnLoad(keeper);
    std::vector<std::string> loaded;
    fixture.engine().SetSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });
    fixture.engine().LoadScene("Next");
    // LoadScene only records the request, so the old scene is still current here.
    EXPECT_EQ(fixture.scene().name(), "Test");
    log.clear();
    fixture.Step();
    EXPECT_EQ(fixture.scene().name(), "Next");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Next"}));
    // The first line after the step is the old scene's teardown, so the change comes before any
    // frame calls: keeper's Start or Update would otherwise be first.
    EXPECT_EQ(log.front(), "gone:OnDisable");
    EXPECT_NE(fixture.engine().Find("keeper"), nullptr);
    EXPECT_NE(fixture.engine().Find("fresh"), nullptr);
    EXPECT_EQ(fixture.engine().Find("gone"), nullptr);
    // An unregistered name is refused at the call itself, not at the next frame.
    EXPECT_THROW(fixture.engine().LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(ObjectsTest, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    int ran = 0;
    // Joining first means the work is surely queued when the count is checked, so a 0 shows that
    // Post does not run it on the calling thread.
    std::thread([&] { fixture.engine().Post([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    fixture.Step();
    EXPECT_EQ(ran, 1);
}

// Two scenes that load each other as soon as they start would flip forever without being seen: the
// engine stays on one of them after a bounded number of loads and says so once.
TEST(SceneLoop, ScenesThatLoadASceneInEveryFrameAreStopped) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it is taken out again before the ASSERT below, which
    // may leave the test early.
    Log::SetSink([&](std::string_view line) { errors.emplace_back(line); });
    Engine engine;
    class Bounce : public Component {
    public:
        explicit Bounce(std::string next) : m_next(std::move(next)) {}

    protected:
        // Asks for the other scene in every frame it lives, so each load leads straight to the
        // next request.
        void Update() override { Engine::Current().LoadScene(m_next); }

    private:
        std::string m_next;
    };
    int loads = 0;
    engine.SetSceneLoadedListener([&](const std::string&) { ++loads; });
    engine.RegisterScene("A", [](Scene& scene) { scene.CreateObject("a").AddComponent<Bounce>("B"); });
    engine.RegisterScene("B", [](Scene& scene) { scene.CreateObject("b").AddComponent<Bounce>("A"); });
    engine.LoadSceneNow("A");
    // Far more frames than the limit on loads in a row; without the stop, the count would keep
    // growing with the frames.
    for (int i = 0; i < 200; ++i) {
        engine.Step(1.0f / 60);
    }
    Log::SetSink({});
    EXPECT_LE(loads, Engine::kMostLoadsInARow + 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("loaded in each of the last 30 frames"), std::string::npos) << errors[0];
}

}  // namespace
