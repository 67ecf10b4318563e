// One live instance of a singleton component: duplicates remove themselves, and the next scene's
// component takes over once the old one is gone.

#include <gtest/gtest.h>

#include "records/SingletonComponent.h"
#include "support/EngineSupport.h"

namespace {

// Runs singleton components inside a real engine fixture. Components are added to objects, the
// engine takes one step, and what Instance() returns is then compared with the pointer or
// reference kept at creation.
class Only : public SingletonComponent<Only> {};
class Other : public engine::Component {};

TEST(SingletonComponent, ADuplicateRemovesOnlyItselfAndTheFirstStays) {
    testing_support::EngineFixture fixture;
    EXPECT_EQ(Only::Instance(), nullptr);
    EXPECT_EQ(Only::Instance(), nullptr) << "still nothing until one is created";
    engine::GameObject& first = fixture.canvas().AddChild("first");
    Only& one = first.AddComponent<Only>();
    engine::GameObject& second = fixture.canvas().AddChild("second");
    // Other is added before the duplicate, so that removing the whole object, and not just the
    // duplicate component, would show below.
    second.AddComponent<Other>();
    second.AddComponent<Only>();
    fixture.Step();
    EXPECT_EQ(Only::Instance(), &one);
    EXPECT_EQ(second.GetComponent<Only>(), nullptr);
    EXPECT_NE(second.GetComponent<Other>(), nullptr) << "the object and its other components stay";
}

TEST(SingletonComponent, TheNextScenesComponentTakesOver) {
    testing_support::EngineFixture fixture;
    fixture.canvas().AddComponent<Only>();
    Only* inNext = nullptr;
    fixture.engine().RegisterScene("Next", [&](engine::Scene& scene) {
        // Kept from inside the scene callback, which has to run before the last check; until then
        // inNext is null.
        inNext = &scene.CreateObject("holder").AddComponent<Only>();
    });
    ASSERT_NE(Only::Instance(), nullptr);
    fixture.engine().LoadScene("Next");
    fixture.Step();
    EXPECT_EQ(Only::Instance(), inNext);
}

}  // namespace
