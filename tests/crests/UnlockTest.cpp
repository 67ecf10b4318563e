// Unlocking a crest from the list: the question or the lack-of-points notice, the unlock with its
// floating -30, its points and its reports, declining, and a crest that is already unlocked.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "crests/CheckKamonLock.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/Parameters.h"
#include "shell/DialogHandler.h"
#include "support/EngineSupport.h"
#include "support/FrameSupport.h"

namespace {

using engine::fsm::State;
using engine::fsm::StateMachine;

// Runs the lock check as the start state of a small state machine and looks at where it leads: on
// to the map, on to the unlocked state, or back to the list. One shared progress record holds a
// sealed, a released and a complete crest, and the tests read the outcome from that record, the
// parameters, the two texts and the recorded reports. Touch binds the check and steps it once;
// Answer then presses a button of the dialog it raised, so Touch has to come first.
class Unlock : public ::testing::Test {
protected:
    // The initialisers use fixture, so it must stay declared above parameters and views: members
    // are built in declaration order, whatever the order in this list.
    Unlock() : parameters(testing_support::MakeParameters(fixture.scene())), views(fixture.canvas()) {
        engine::Analytics::Install(analytics);
        for (const auto& [name, state] : {std::pair{"k001", KamonState::Sealed}, std::pair{"k002", KamonState::Release},
                                          std::pair{"k003", KamonState::Complete}}) {
            KamonData crest;
            crest.kamonName = name;
            crest.kamonState = state;
            // The order counts, as the tests reach k001 as kamonDatas[0].
            progress->kamonDatas.push_back(crest);
        }
        parameters.Set(Param::ProgressData, progress);
    }
    // The sink is reached through static calls, so without this the recorder would stay installed
    // after its test.
    ~Unlock() override { engine::Analytics::Install(nullptr); }

    // Enters the check for a crest; returns the name of the state the machine is in a frame later.
    std::string Touch(const std::string& crest, int points) {
        progress->points = points;
        parameters.Set(Param::ClickKamonName, crest);
        machine = &fixture.scene().CreateObject("Cell").AddComponent<StateMachine>();
        State& check = machine->AddState("Check");
        auto& lock = check.Add<CheckKamonLock>();
        lock._ProgressData.BindParameter(parameters, Param::ProgressData);
        lock._ClickKamonName.BindParameter(parameters, Param::ClickKamonName);
        lock._TouchPosition.SetConstant({3, -2, 0});
        lock._NowPointTextObject = &views.nowText->gameObject();
        lock._ChangePointTextObject = &views.floatText->gameObject();
        lock._NextState.Connect(machine->AddState("Map"));
        lock._BackState.Connect(machine->AddState("List"));
        lock._UnlockedState.Connect(machine->AddState("Unlocked"));
        // The start state is set last, when the fields and the three links are in place, so the
        // check does not run half wired.
        machine->SetStartState(check);
        // One frame is enough for the check to decide: an open crest has moved on to Map, while a
        // sealed one waits in Check with its dialog up.
        fixture.Step();
        return machine->currentState()->name();
    }
    // Gives null when no dialog is up, which the tests also use to show that none was raised.
    DialogHandler* Dialog() { return engine::Engine::Current().FindComponent<DialogHandler>(); }
    // A notice has no second button, so answering no there presses OK too. The step afterwards
    // lets the check act on the press.
    void Answer(bool yes) {
        DialogHandler* dialog = Dialog();
        // A failed assertion leaves only this helper; the calling test goes on to its own
        // expectations.
        ASSERT_NE(dialog, nullptr);
        (yes || dialog->_ngButton == nullptr ? dialog->_okButton : dialog->_ngButton)->Press();
        fixture.Step();
    }

    // Declared first, so the services are built before the engine fixture and destroyed after it.
    testing_support::InstalledServices services;
    testing_support::EngineFixture fixture;
    engine::fsm::ParameterContainer& parameters;
    testing_support::PointViews views;
    std::shared_ptr<ProgressData> progress = std::make_shared<ProgressData>();
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    StateMachine* machine = nullptr;
};

TEST_F(Unlock, WithThirtyPointsOrMoreTheQuestionUnlocksTheCrest) {
    // 30 is the exact price and 31 one above it, leaving 0 and 1 points, so just enough has to
    // count as enough.
    for (const int points : {30, 31}) {
        // The first round releases k001 and leaves three reports behind; both are reset, or the
        // second round would find an open crest.
        progress->kamonDatas[0].kamonState = KamonState::Sealed;
        analytics->reports.clear();
        EXPECT_EQ(Touch("k001", points), "Check");
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->_title->text(), "MSG_UNLOCK_TITLE");
        Answer(true);
        EXPECT_EQ(machine->currentState()->name(), "Unlocked");
        EXPECT_EQ(progress->points, points - 30);
        EXPECT_EQ(progress->kamonDatas[0].kamonState, KamonState::Release);
        EXPECT_EQ(parameters.Get(Param::KamonName), "k001");
        EXPECT_EQ(views.nowText->text(), std::to_string(points - 30));
        EXPECT_EQ(views.floatText->text(), "-30");
        // Alpha is set to 1 so that only the colour itself is compared, however far the text has
        // faded.
        EXPECT_EQ(views.floatText->color().WithAlpha(1), CO::COLOR_POINT_DOWN);
        // k001 is now in play beside k002 and k003.
        EXPECT_EQ(analytics->reports, (std::vector<engine::AnalyticsReport>{
                                          {"engine", "level_start", {{"level_name", "k001"}}},
                                          {"service", "level_start", {{"level_name", "k001"}}},
                                          {"engine", "kamon_start_all", {{"count", 3LL}}},
                                      }));
        // The old machine goes before the next round touches again, so two checks never run side
        // by side.
        engine::Destroy(machine->gameObject());
        fixture.Step();
    }
}

TEST_F(Unlock, With29PointsANoticeSaysSoAndNothingChanges) {
    // 29 is one point short of the price.
    EXPECT_EQ(Touch("k001", 29), "Check");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->_title->text(), "MSG_LACK_POINTS_TITLE");
    EXPECT_EQ(Dialog()->_ngButton, nullptr) << "one button";
    Answer(true);
    EXPECT_EQ(machine->currentState()->name(), "List");
    EXPECT_EQ(progress->points, 29);
    EXPECT_EQ(progress->kamonDatas[0].kamonState, KamonState::Sealed);
    EXPECT_TRUE(analytics->reports.empty());
}

TEST_F(Unlock, DecliningChangesNothing) {
    // 100 points would pay for the crest, so only the answer can keep it sealed.
    EXPECT_EQ(Touch("k001", 100), "Check");
    Answer(false);
    EXPECT_EQ(machine->currentState()->name(), "List");
    EXPECT_EQ(progress->points, 100);
    EXPECT_EQ(progress->kamonDatas[0].kamonState, KamonState::Sealed);
}

TEST_F(Unlock, AnUnlockedOrCompleteCrestLeadsStraightOn) {
    for (const char* crest : {"k002", "k003"}) {
        // With 0 points a sealed crest would raise the notice; these two go on to Map because
        // points play no part once a crest is open.
        EXPECT_EQ(Touch(crest, 0), "Map") << crest;
        EXPECT_EQ(Dialog(), nullptr);
        // The chosen name is passed on here as well, although nothing was unlocked.
        EXPECT_EQ(parameters.Get(Param::KamonName), crest);
        engine::Destroy(machine->gameObject());
        fixture.Step();
    }
}

}  // namespace
