// The state machine: the order of its calls, links followed from every kind of caller, the first
// link winning, calculators and their out-of-date rule, typed inputs and shared object parameters.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/fsm/StateMachine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/OnButtonClick.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;
using namespace engine::fsm;

// Logs its calls; follows its link from the call named in followIn.
class Step : public StateBehaviour {
public:
    // The log is kept by reference and must outlive the step. followIn is compared with the names
    // passed to Note, such as "update"; a step given none only logs.
    Step(std::vector<std::string>& log, std::string name, std::string followIn = "")
        : m_log(log), m_name(std::move(name)), m_followIn(std::move(followIn)) {}
    StateLink _NextState;
    StateLink _OtherState;
    // Lets a test follow the link from outside the state's own calls, as a tween callback does.
    void Follow() { Transition(_NextState); }

protected:
    void OnStateAwake() override { Note("start"); }
    void OnStateBegin() override { Note("enter"); }
    void OnStateUpdate() override { Note("update"); }
    void OnStateLateUpdate() override { Note("late"); }
    void OnStateEnd() override { Note("leave"); }

private:
    // The call is logged before the links are followed and "after" once they were, which shows
    // that Transition returns and the handler runs to its end before the state changes.
    void Note(const std::string& call) {
        m_log.push_back(m_name + ":" + call);
        if (call == m_followIn) {
            Transition(_NextState);
            Transition(_OtherState);  // too late: the first link followed wins
            m_log.push_back(m_name + ":after " + call);
        }
    }
    std::vector<std::string>& m_log;
    std::string m_name;
    std::string m_followIn;
};

class StateMachineTest : public ::testing::Test {
protected:
    // Steps in the fixture's machine refer to this log, so it is declared first and destroyed
    // last. The machine is declared after the fixture because it is built on its canvas.
    std::vector<std::string> log;
    testing_support::EngineFixture fixture;
    StateMachine& machine = ui::MakeObject(fixture.canvas(), "flow", {0, 0}, {1, 1}).AddComponent<StateMachine>();
};

TEST_F(StateMachineTest, CallsComeInOrderAndALinkTakesEffectWhenItsCallReturns) {
    State& a = machine.AddState("a");
    State& b = machine.AddState("b");
    State& c = machine.AddState("c");
    auto& first = a.Add<Step>(log, "a1", "update");
    a.Add<Step>(log, "a2");
    auto& onB = b.Add<Step>(log, "b", "enter");
    c.Add<Step>(log, "c");
    first._NextState.Connect(b);
    // The second links lead to c, or back to it from b, so any "c:" line in the log would mean
    // that a later link had won.
    first._OtherState.Connect(c);
    onB._NextState.Connect(a);
    onB._OtherState.Connect(c);
    fixture.Step();
    // All of this is one frame. a1 follows its link in update, so a2 gets no update; b leaves
    // again straight from its enter call; then a is entered anew and gets only the late updates,
    // not a second update.
    EXPECT_EQ(log, (std::vector<std::string>{"a1:start", "a1:enter", "a2:start", "a2:enter", "a1:update",
                                             "a1:after update", "a1:leave", "a2:leave", "b:start", "b:enter",
                                             "b:after enter", "b:leave", "a1:enter", "a2:enter", "a1:late",
                                             "a2:late"}));
    EXPECT_EQ(machine.currentState(), &a) << "start calls do not repeat on re-entry";
}

TEST_F(StateMachineTest, LinksFollowedFromButtonsTweensAndTimersTakeEffectAtOnce) {
    Button& button = ui::MakeButton(fixture.canvas(), "button", {0, 0}, {100, 100}, "", 10);
    State& waiting = machine.AddState("waiting");
    State& clicked = machine.AddState("clicked");
    State& tweened = machine.AddState("tweened");
    State& timed = machine.AddState("timed");
    auto& click = waiting.Add<OnButtonClick>(button);
    click._NextState.Connect(clicked);
    auto& byTween = clicked.Add<Step>(log, "clicked");
    byTween._NextState.Connect(tweened);
    auto& wait = tweened.Add<Wait>(0.5f);
    wait._NextState.Connect(timed);
    fixture.Step();
    EXPECT_EQ(machine.currentState(), &waiting);
    // No frame is stepped between the press and the check, so the change must happen inside Press.
    button.Press();
    EXPECT_EQ(machine.currentState(), &clicked);
    auto tween = fixture.engine().tweens().CreateSequence();
    tween->AppendInterval(0.1f).OnComplete([&] { byTween.Follow(); });
    // Six frames of 1/60 s make the 0.1 s interval, and its completion follows the link.
    fixture.Step(6);
    EXPECT_EQ(machine.currentState(), &tweened);
    button.Press();  // the click listener went with its state
    // The wait of 0.5 s takes 30 frames: after 29 the state must still hold, and the next one ends
    // it.
    fixture.Step(29);
    EXPECT_EQ(machine.currentState(), &tweened);
    fixture.Step(1);
    EXPECT_EQ(machine.currentState(), &timed);
}

TEST_F(StateMachineTest, TheGraphGoesOnFromStatesWhoseHandlersFollowNoLink) {
    State& a = machine.AddState("a");
    a.Add<Step>(log, "a");
    // Then returns the state it is given, so the graph can be written as a chain.
    State& b = a.Then(machine.AddState("b"));
    b.Add<Step>(log, "b");
    fixture.Step();
    EXPECT_EQ(machine.currentState(), &b);
    // The machine moves on right after a's enter calls, so a gets no update, while b has nowhere
    // to go, rests, and is updated in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:enter", "a:leave", "b:start", "b:enter", "b:update",
                                             "b:late"}));
}

TEST_F(StateMachineTest, AGraphThatNeverRestsIsAnError) {
    State& a = machine.AddState("a");
    State& b = machine.AddState("b");
    a.Then(b);
    // Each state passes straight on to the other, so one frame would never end; the machine has to
    // give up with an exception instead of hanging.
    b.Then(a);
    EXPECT_THROW(fixture.Step(), std::logic_error);
}

TEST_F(StateMachineTest, WaitingForAParameterValue) {
    ParameterContainer& p = machine.gameObject().AddComponent<ParameterContainer>();
    p.Define("Ready", false);
    State& a = machine.AddState("a");
    State& b = machine.AddState("b");
    Flexible<bool> ready;
    // The input is bound to the parameter and holds no copy, so the value set later is seen.
    ready.BindParameter(p, "Ready");
    a.Add<WhenValue<bool>>(ready, true)._NextState.Connect(b);
    // Several frames with the value still false show that the step keeps waiting and does not test
    // just once on entry.
    fixture.Step(3);
    EXPECT_EQ(machine.currentState(), &a);
    p.SetBool("Ready", true);
    fixture.Step();
    EXPECT_EQ(machine.currentState(), &b);
}

// Counts its computations; its output is its input plus one.
class AddOne : public Calculator {
public:
    // Ties the output to this calculator, so that reading it can trigger a computation, and names
    // the input whose changes make the result out of date. Without these calls the reads in the
    // test below could not be expected to compute or refresh anything.
    AddOne() {
        Owns(_Output);
        DependsOn(_Input);
    }
    Flexible<int> _Input{0};
    OutputSlot<int> _Output;
    // Returned by AlwaysOutOfDate, so a test can switch it on midway.
    bool always = false;
    void OnCalculate() override { _Output.SetValue(_Input.Value() + 1); }
    bool AlwaysOutOfDate() const override { return always; }
};

TEST_F(StateMachineTest, CalculatorsComputeWhenReadWhileOutOfDate) {
    ParameterContainer& p = machine.gameObject().AddComponent<ParameterContainer>();
    p.Define("N", 10);
    AddOne& calculator = machine.AddCalculator<AddOne>();
    calculator._Input.BindParameter(p, "N");
    AddOne& next = machine.AddCalculator<AddOne>();
    next._Input.Connect(calculator._Output);
    EXPECT_EQ(calculator.calculations(), 0) << "nothing is computed before it is read";
    // Reading the last output pulls the whole chain: 10 + 1 = 11 from the first calculator, 11 + 1
    // = 12 from the second. The repeated read finds both up to date and computes nothing.
    EXPECT_EQ(next._Output.GetValue(), 12);
    EXPECT_EQ(next._Output.GetValue(), 12);
    EXPECT_EQ(calculator.calculations(), 1);
    EXPECT_EQ(next.calculations(), 1);
    p.SetInt("N", 20);  // the input changed: both are out of date
    // The change has to travel through the first calculator to the second: 20 + 1 + 1 = 22.
    EXPECT_EQ(next._Output.GetValue(), 22);
    EXPECT_EQ(calculator.calculations(), 2);
    calculator.always = true;
    calculator._Output.GetValue();
    calculator._Output.GetValue();
    // Two computations before the switch and one for each of the two reads after it.
    EXPECT_EQ(calculator.calculations(), 4);
}

TEST_F(StateMachineTest, TypedInputsReadTheirChosenSource) {
    ParameterContainer& p = machine.gameObject().AddComponent<ParameterContainer>();
    p.Define("Name", std::string("k001"));
    OutputSlot<std::string> output(std::string("k002"));
    Flexible<std::string> constant(std::string("k003"));
    Flexible<std::string> fromParameter(p, "Name");
    Flexible<std::string> fromOutput(output);
    EXPECT_EQ(constant.Value(), "k003");
    EXPECT_EQ(static_cast<std::string>(fromParameter), "k001");
    EXPECT_EQ(fromOutput.Value(), "k002");
    // Both sources change after the inputs were made, so Value() must look at the source on each
    // read.
    p.SetString("Name", "k009");
    output.SetValue("k008");
    EXPECT_EQ(fromParameter.Value(), "k009");
    EXPECT_EQ(fromOutput.Value(), "k008");
    // Binding to a missing name, or to one of another type, is accepted at first; the error comes
    // when the value is read.
    Flexible<std::string> unbound(p, "Missing");
    EXPECT_THROW(unbound.Value(), std::logic_error);
    Flexible<int> wrongType(p, "Name");
    EXPECT_THROW(wrongType.Value(), std::logic_error);
}

TEST_F(StateMachineTest, ObjectParametersAreSharedSoChangesInPlaceAreSeen) {
    struct Record {
        int points = 100;
    };
    ParameterContainer& p = machine.gameObject().AddComponent<ParameterContainer>();
    p.Define("Record", std::make_shared<Record>());
    Flexible<std::shared_ptr<Record>> input(p, "Record");
    // The change goes through the container's pointer and is read through the input: 100 - 30 =
    // 70. The last check compares the pointers themselves, so an equal copy would not pass.
    p.GetObject<Record>("Record")->points -= 30;
    EXPECT_EQ(input.Value()->points, 70);
    EXPECT_EQ(input.Value(), p.GetObject<Record>("Record"));
}

}  // namespace
