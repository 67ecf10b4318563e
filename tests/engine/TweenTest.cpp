// Tweens and sequences stepped at exact times: easing values, joins, intervals, callbacks, kills,
// targets that go away, and the capacity setting.

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// Checks the easing curves at known points, then plays tweens and sequences frame by frame. The
// fixture has one image that starts fully transparent; Fade builds a tween that reads and writes
// its alpha, alone or as part of a sequence. A step is 1/60 s, so 15 steps are 0.25 s, and the
// expected values can be worked out by hand.
TEST(Ease, CurvesAtExactPoints) {
    struct Case {
        Ease ease;
        float t, value;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 1, 1},         {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InBack, 0, 0},        {Ease::InBack, 1, 1},
        {Ease::OutBack, 0, 0},         {Ease::OutBack, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0) << "InBack pulls back first";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1) << "OutBack overshoots";
}

class TweenTest : public ::testing::Test {
protected:
    TweenManager& tweens() { return fixture.engine().tweens(); }
    std::shared_ptr<Tween> Fade(float to, float seconds, Ease ease = Ease::Linear) {
        // The image is passed as the target besides the two functions that use it, which ties the
        // tween to an object whose destruction can stop it.
        auto tween = tweens().To<float>(
            &image, [this] { return image.color().a; }, [this](const float& a) { image.SetAlpha(a); }, to, seconds);
        tween->SetEase(ease);
        return tween;
    }

    testing_support::EngineFixture fixture;
    // Built on the fixture's canvas, so it has to be declared after the fixture.
    Image& image = ui::MakeImage(fixture.canvas(), "image", {0, 0}, {10, 10}, Color::White().WithAlpha(0));
};

TEST_F(TweenTest, ATweenStartsFromTheValueItFindsAndEndsExactly) {
    auto tween = Fade(0.6f, 0.5f);
    int completions = 0;
    tween->OnComplete([&] { ++completions; });
    image.SetAlpha(0.1f);  // changed before the first frame: that is the start
    fixture.Step(15);      // 0.25 s
    // Halfway from 0.1 to 0.6 is 0.35; a start taken when the tween was created would give 0.3.
    EXPECT_NEAR(image.color().a, 0.35f, 1e-4);
    fixture.Step(14);
    EXPECT_TRUE(tween->IsActive());
    fixture.Step(1);  // 0.5 s
    EXPECT_FLOAT_EQ(image.color().a, 0.6f);
    EXPECT_FALSE(tween->IsActive());
    // Further frames show that the completion ran once and does not repeat.
    fixture.Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceAppendsJoinsWaitsAndCallsBack) {
    std::vector<std::string> log;
    GameObject& other = ui::MakeObject(fixture.canvas(), "other", {0, 0}, {10, 10});
    auto sequence = tweens().CreateSequence();
    // The timeline is a wait to 0.1 s, the fade to 0.2 s with the joined move beside it to 0.3 s,
    // a wait to 0.7 s, the callback, and the last fade to 0.8 s.
    sequence->AppendInterval(0.1f)
        .Append(Fade(0.5f, 0.1f, Ease::OutQuad))
        .Join(tweens().To<Vec2>(
            &other, [&] { return other.rect().anchoredPosition(); },
            [&](const Vec2& p) { other.rect().SetAnchoredPosition(p); }, Vec2{100, 0}, 0.2f))
        .AppendInterval(0.4f)
        .AppendCallback([&] { log.push_back("held"); })
        .Append(Fade(0, 0.1f, Ease::OutQuad));
    sequence->OnComplete([&] { log.push_back("done"); });
    // The joined pair counts with its longer part, 0.2 s, so what is appended next waits for the
    // move and not just for the fade.
    EXPECT_FLOAT_EQ(sequence->duration(), 0.1f + 0.2f + 0.4f + 0.1f);

    fixture.Step(6);  // 0.1 s: the wait is over, the fade starts
    EXPECT_NEAR(image.color().a, 0.0f, 1e-4);
    fixture.Step(3);  // 0.15 s: half of the fade, eased
    // OutQuad at half time is 0.75, and 0.75 of the peak 0.5 is 0.375.
    EXPECT_NEAR(image.color().a, 0.375f, 1e-3);
    // The move sets no ease of its own, so this also fixes OutQuad as the default: 1 - 0.75 * 0.75
    // = 0.4375 of 100.
    EXPECT_NEAR(other.rect().anchoredPosition().x, 43.75f, 0.01f);  // a quarter of the move, OutQuad
    fixture.Step(3);  // 0.2 s: the fade is at its peak, the joined move runs on
    EXPECT_FLOAT_EQ(image.color().a, 0.5f);
    fixture.Step(6);  // 0.3 s: the move is done
    EXPECT_FLOAT_EQ(other.rect().anchoredPosition().x, 100);
    // This makes 41 frames, one short of the 42 that are 0.7 s, so the callback must not have run
    // yet.
    fixture.Step(23);
    EXPECT_TRUE(log.empty());
    fixture.Step(1);  // 0.7 s
    EXPECT_EQ(log, (std::vector<std::string>{"held"}));
    fixture.Step(6);  // 0.8 s
    EXPECT_FLOAT_EQ(image.color().a, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"held", "done"}));
}

TEST_F(TweenTest, KillingStopsWithoutCompletingUnlessAsked) {
    int completions = 0;
    auto sequence = tweens().CreateSequence();
    sequence->Append(Fade(1, 1)).OnComplete([&] { ++completions; });
    fixture.Step(30);
    // Stopped halfway through the fade: the alpha stays where it was, neither going on nor jumping
    // to the end.
    sequence->Kill();
    const float stopped = image.color().a;
    fixture.Step(60);
    EXPECT_FLOAT_EQ(image.color().a, stopped);
    EXPECT_EQ(completions, 0);

    auto jumped = tweens().CreateSequence();
    jumped->Append(Fade(0.25f, 1)).OnComplete([&] { ++completions; });
    fixture.Step(1);
    // With true the sequence jumps to its end value and runs the completion at once, without
    // another frame.
    jumped->Kill(true);
    EXPECT_FLOAT_EQ(image.color().a, 0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequenceOrStartAnother) {
    std::shared_ptr<Sequence> first = tweens().CreateSequence();
    std::shared_ptr<Sequence> second;
    // The callback captures both pointers by reference, so they must live until the steps below
    // are done. It kills the sequence that is calling it and adds a new one while the manager is
    // in the middle of its update.
    first->AppendInterval(0.05f).AppendCallback([&] {
        first->Kill();
        second = tweens().CreateSequence();
        second->Append(Fade(1, 0.1f));
    });
    fixture.Step(4);
    ASSERT_TRUE(second);
    EXPECT_FALSE(first->IsActive());
    // The new fade takes 6 frames, so 7 are enough even if it gets no time in the frame that
    // created it.
    fixture.Step(7);
    EXPECT_FLOAT_EQ(image.color().a, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsQuietly) {
    int completions = 0;
    auto sequence = tweens().CreateSequence();
    sequence->Append(Fade(1, 1)).OnComplete([&] { ++completions; });
    fixture.Step(10);
    // The tween's functions refer to the image, so they must not be called once it is gone; the
    // sequence has to end without its completion.
    Destroy(image.gameObject());
    fixture.Step(100);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().activeSequences(), 0u);
}

TEST_F(TweenTest, CapacityIsRaisedAndMoreStillPlay) {
    tweens().SetCapacity(1300, 500);
    EXPECT_EQ(tweens().tweenCapacity(), 1300u);
    EXPECT_EQ(tweens().sequenceCapacity(), 500u);
    for (int i = 0; i < 600; ++i) {
        // 600 sequences exceed the capacity of 500, so the setting is no upper limit. Each lasts
        // 0.5 + 0.5 = 1 s, which the 60 frames below play to the end.
        tweens().CreateSequence()->Append(Fade(1, 0.5f)).Append(Fade(0, 0.5f));
    }
    EXPECT_EQ(tweens().activeSequences(), 600u);
    fixture.Step(60);
    EXPECT_EQ(tweens().activeSequences(), 0u);
}

}  // namespace
