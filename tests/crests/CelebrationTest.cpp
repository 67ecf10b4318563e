// The celebration states on frame-stepped time: where each animation ends, in what order the crest
// celebration changes the map, and that each state leaves only when its animation is over; the
// general fade, authored-animation, capacity and particle states.

#include <gtest/gtest.h>

#include "shell/Localize.h"

#include "const/CO.h"
#include "crests/DisplayCompleateImage.h"
#include "crests/DoParticle.h"
#include "crests/TweenAlpha.h"
#include "crests/TweenAnime.h"
#include "crests/TweenAnimeCompleateCenter.h"
#include "crests/TweenAnimeCompleateFit.h"
#include "crests/TweenAnimeCompleateLight.h"
#include "crests/TweenAnimeKamonClear.h"
#include "crests/TweenInit.h"
#include "crests/CommonScript.h"
#include "engine/fsm/GraphSteps.h"
#include "engine/tween/AuthoredTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fades.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "support/AssetSupport.h"
#include "support/EngineSupport.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::fsm::State;
using engine::fsm::StateMachine;

// A machine whose start state holds the handler under test and whose "Done" state it leads to.
class Celebration : public ::testing::Test, public testing_support::EngineFixture {
public:
    // The fixture base is built before the members, so scene() already works when the machine
    // reference is bound here.
    Celebration() : machine(scene().CreateObject("Flow").AddComponent<StateMachine>()) {}
    template <class H>
    H& Start() {
        // The handler comes back by reference, still without inputs: a test fills them and
        // connects its exits after Start and before the first Step, which enters the state.
        State& state = machine.AddState("Anime");
        // "Done" holds no handler, so the machine rests there unless a test links it onward.
        // Before Start has run, done is null and Done() says nothing about a handler.
        done = &machine.AddState("Done");
        H& handler = state.Add<H>();
        machine.SetStartState(state);
        return handler;
    }
    bool Done() const { return machine.currentState() == done; }
    GameObject& Object(const char* name, Vec2 at = {0, 0}, Vec2 size = {100, 100}) {
        return engine::ui::MakeObject(canvas(), name, at, size);
    }
    StateMachine& machine;
    State* done = nullptr;
};

// Time is stepped at 60 frames a second, so 0.5 s is 30 frames. The tests stop at 29 to see the
// state still held, then go on to 31, one frame past the nominal end.
constexpr int kFrames = 30;  // half a second

TEST_F(Celebration, ThePictureGrowsToTheMiddleThenTheLightTurnsAndFades) {
    GameObject& picture = Object("Picture", {0, 0}, {480, 480});
    auto& center = Start<TweenAnimeCompleateCenter>();
    center._sec.SetConstant(0.5f);
    center._target = &picture;
    center._NextState.Connect(*done);
    // Frame 29 of 30: a state that left on entry, without waiting for its tween, would be caught
    // here.
    Step(kFrames - 1);
    EXPECT_FALSE(Done()) << "not before the picture is there";
    Step(2);
    EXPECT_TRUE(Done());
    // From 480 at the origin to 550 at (-115, 25): the same place and size from which the landing
    // on a tile starts in the test of the 25 tiles.
    EXPECT_NEAR(picture.rect().sizeDelta().x, 550, 1e-3);
    EXPECT_NEAR(picture.rect().sizeDelta().y, 550, 1e-3);
    EXPECT_NEAR(picture.rect().anchoredPosition().x, -115, 1e-3);
    EXPECT_NEAR(picture.rect().anchoredPosition().y, 25, 1e-3);
}

TEST_F(Celebration, TheLightShowsAtOnceAndEndsTurnedBySixtyDegreesAndClear) {
    GameObject& light = Object("Light");
    engine::Image& image = light.AddComponent<engine::Image>();
    // Clear to begin with, so that an alpha above 0.9 after one frame can only come from the state
    // itself.
    image.SetAlpha(0);
    auto& shine = Start<TweenAnimeCompleateLight>();
    shine._sec.SetConstant(0.5f);
    shine._light = &light;
    shine._NextState.Connect(*done);
    Step(1);
    EXPECT_GT(image.color().a, 0.9f) << "on at once";
    // 32 frames in all with the one above, so the 30-frame turn and fade are over.
    Step(kFrames + 1);
    EXPECT_TRUE(Done());
    EXPECT_NEAR(light.rect().rotationZ(), -60, 1e-3);
    EXPECT_NEAR(image.color().a, 0, 1e-4);
}

// Each stage gets its own picture and its own machine, with the landing state under test linked to
// "Landed". Start() is not used, as it would add to the one machine of the fixture for all 25
// passes.
TEST_F(Celebration, ThePictureLandsExactlyOnEachOfTheTwentyFiveTiles) {
    for (int stage = 0; stage < 25; ++stage) {
        SCOPED_TRACE(stage);
        GameObject& picture = Object("Picture", {-115, 25}, {550, 550});
        StateMachine& flow = picture.AddComponent<StateMachine>();
        State& state = flow.AddState("Fit");
        State& landed = flow.AddState("Landed");
        auto& fit = state.Add<TweenAnimeCompleateFit>();
        fit._ClearStageId.SetConstant(stage);
        fit._sec.SetConstant(0.25f);
        fit._target = &picture;
        fit._NextState.Connect(landed);
        flow.SetStartState(state);
        // 0.25 s is 15 frames; the sixteenth leaves room for the transition.
        Step(16);
        EXPECT_EQ(flow.currentState(), &landed);
        // Five tiles to a row, 90 apart, going right and then down. Stage 12 is column 12 % 5 = 2
        // and row 12 / 5 = 2, so x = 180 - 525 = -345 and y = 465 - 180 = 285. The row must stay
        // an integer division before the cast, or stages within a row would slope.
        const Vec2 tile{90.0f * static_cast<float>(stage % 5) - 525, 465 - 90.0f * static_cast<float>(stage / 5)};
        EXPECT_NEAR(picture.rect().anchoredPosition().x, tile.x, 1e-3);
        EXPECT_NEAR(picture.rect().anchoredPosition().y, tile.y, 1e-3);
        // Size times scale is compared, so the handler may shrink the picture by either one; only
        // the 90 seen on the screen counts.
        EXPECT_NEAR(picture.rect().sizeDelta().x * picture.rect().localScale().x, 90, 1e-3);
        EXPECT_NEAR(picture.rect().sizeDelta().y * picture.rect().localScale().y, 90, 1e-3);
        // The machine sits on the picture, so both go together and the next stage starts without
        // them.
        engine::Destroy(picture);
    }
}

TEST_F(Celebration, TheBoardSizedPictureIsTwentyCellsAtTheOrigin) {
    // Position, size and scale all start wrong, so each of the three resets has to be made by the
    // handler to pass.
    GameObject& holder = Object("Compleate", {300, 300}, {10, 10});
    holder.rect().SetLocalScale({0.5f, 0.5f});
    GameObject& image = engine::ui::MakeStretched(holder, "Image");
    image.AddComponent<engine::Image>();
    // Installed before any sprite is looked up, both by the handler and by the expectation at the
    // end.
    engine::Resources::Install(std::make_shared<testing_support::OverlayResources>());
    CommonScript& common = scene().CreateObject("Common").AddComponent<CommonScript>();
    auto& show = Start<DisplayCompleateImage>();
    show._KamonName.SetConstant("k001");
    show._StageId.SetConstant(12);
    show._TileSize.SetConstant(24.0f);
    show._compleate = &holder;
    show._compleateImage = &image;
    show.common = &common;
    Step();
    // A tile of 24 times 20 cells gives 480.
    EXPECT_EQ(holder.rect().sizeDelta(), (Vec2{480, 480}));
    EXPECT_EQ(holder.rect().anchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(holder.rect().localScale(), (Vec2{1, 1}));
    // The expected sprite is asked of the same CommonScript, which pins down the choice made by
    // the handler: this crest and stage, kind Open, state Complete.
    EXPECT_EQ(image.GetComponent<engine::Image>()->sprite(),
              common.GetKamonPartsSprite("k001", 12, StageKind::Open, StageState::Complete));
}

// The crest celebration with durations 0.5, 0.5, 1.5, 0.5, 0.5, 0.5 and a name of three characters.
class CrestCelebration : public Celebration {
public:
    // The durations run one after another: overlays to 0.5 s, background to 1.0, name to 2.5,
    // plate to 3.0, light growing to 3.5 and leaving to 4.0. A change to one of them moves every
    // later time in the test that walks through the sequence.
    CrestCelebration() {
        auto master = std::make_shared<GameMaster>();
        KamonMaster entry;
        entry.kamonName = "k001";
        entry.kamonJpnName = "丸に三";
        entry.kamonEngName = "Crest Three";
        master->kamonMasters.push_back(entry);
        auto& crest = Start<TweenAnimeKamonClear>();
        crest._GameMaster.SetConstant(master);
        crest._KamonName.SetConstant("k001");
        for (auto* sec : {&crest._Sec1, &crest._Sec2, &crest._Sec4, &crest._Sec5, &crest._Sec6}) {
            sec->SetConstant(0.5f);
        }
        // Shared among the three characters of the name: 1.5 / 3 = 0.5 s for each letter.
        crest._Sec3.SetConstant(1.5f);
        for (int i = 0; i < 25; ++i) {
            GameObject& gold = Object("Gold");
            // Black at first, so that the turn to white can be followed in the red channel.
            gold.AddComponent<engine::Image>().SetColor(Color::Black());
            golds.push_back(gold.GetComponent<engine::Image>());
            crest._imageGold.push_back(&gold);
        }
        back = &Object("Back").AddComponent<engine::Image>();
        plate = &Object("Plate").AddComponent<engine::Image>();
        plate->SetColor(CO::COLOR_RELEASE_KAMONNAME_BACK);
        name = &Object("Name").AddComponent<engine::Text>();
        name->SetText("？？？？？");
        // Starts at x -40 on purpose: finding it at x 0 later proves that the state moved it,
        // while y 80 must be kept.
        light = &Object("Light", {-40, 80}, {200, 200});
        lightImage = &light->AddComponent<engine::Image>();
        lightImage->SetAlpha(0);
        crest._stagePartsBack = &back->gameObject();
        crest._stageName = &plate->gameObject();
        crest._stageNameText = &name->gameObject();
        crest._light = light;
        crest._NextState.Connect(*done);
        // Kept so that tests can call SetKamonName directly, without waiting for the letters to
        // come by time.
        handler = &crest;
    }
    // Steps to t seconds from the start: the animation advances in the frame it starts.
    void At(float seconds) {
        // Rounded to the nearest frame: 0.25 s gives 15.5, cut to 15.
        const int frame = static_cast<int>(seconds * 60 + 0.5f);
        // Only the difference is stepped, so times must not go backwards within a test: At(0.25)
        // steps 15 frames and At(0.5) after it 15 more.
        Step(frame - stepped);
        stepped = frame;
    }
    std::vector<engine::Image*> golds;
    engine::Image* back = nullptr;
    engine::Image* plate = nullptr;
    engine::Text* name = nullptr;
    GameObject* light = nullptr;
    engine::Image* lightImage = nullptr;
    TweenAnimeKamonClear* handler = nullptr;
    // Counts only frames stepped through At(). A plain Step() in the same test would shift every
    // later time.
    int stepped = 0;
};

TEST_F(CrestCelebration, OverlaysThenBackgroundThenTheNameLetterByLetterThenThePlateThenTheLight) {
    At(0.25f);
    // Halfway through the overlays' 0.5 s, red has left 0 and not yet reached 1.
    EXPECT_GT(golds[0]->color().r, 0.0f);
    EXPECT_LT(golds[24]->color().r, 1.0f);
    EXPECT_EQ(golds[0]->color(), golds[24]->color()) << "all 25 turn together";
    EXPECT_EQ(light->rect().anchoredPosition(), (Vec2{0, 80})) << "the light starts from x 0";
    At(0.5f);
    EXPECT_EQ(golds[13]->color(), Color::White());
    EXPECT_NEAR(back->color().r, 1, 1e-4) << "the background starts as the overlays end";
    At(1.0f);
    EXPECT_EQ(back->color(), Color::Black());
    // Letters still hidden are held by full-width spaces, as wide as the characters they stand
    // for, so the visible ones do not shift as more appear.
    EXPECT_EQ(name->text(), "丸\u3000\u3000") << "the first letter as soon as the background is black";
    At(1.5f);
    EXPECT_EQ(name->text(), "丸に\u3000");
    At(2.0f);
    EXPECT_EQ(name->text(), "丸に三");
    // The third letter came at 2.0 s, but its own 0.5 s still has to pass: the plate begins at 2.5
    // and is finished at 3.0.
    EXPECT_EQ(plate->color(), CO::COLOR_RELEASE_KAMONNAME_BACK) << "the plate waits for the last wait";
    At(3.0f);
    EXPECT_EQ(plate->color(), CO::COLOR_COMPLEATE_KAMONNAME_BACK);
    // The light is already fully opaque as its growth begins, so its scale alone makes it appear.
    EXPECT_GT(lightImage->color().a, 0.99f);
    EXPECT_FALSE(Done());
    At(3.5f);
    EXPECT_NEAR(light->rect().localScale().x, 1, 1e-3) << "grown from nothing to its scale";
    EXPECT_NEAR(light->rect().anchoredPosition().x, 0, 1e-3);
    EXPECT_FALSE(Done());
    At(4.0f);
    EXPECT_TRUE(Done());
    // In the last half second the light moves from x 0 to its end, shrinks to nothing and fades,
    // all finishing together with the state.
    EXPECT_NEAR(light->rect().anchoredPosition().x, TweenAnimeKamonClear::kLightEndX, 1e-3);
    EXPECT_NEAR(light->rect().anchoredPosition().y, 80, 1e-3);
    EXPECT_NEAR(light->rect().localScale().x, 0, 1e-4);
    EXPECT_NEAR(lightImage->color().a, 0, 1e-4);
    EXPECT_NEAR(light->rect().rotationZ(), -360, 1e-3) << "one whole turn";
}

// A name with narrow letters keeps its whole text and draws only its first letters, so it stays
// where the whole name stands while it is revealed.
TEST_F(CrestCelebration, ANameWithNarrowLettersIsRevealedInPlace) {
    // Set before the first step, so the state is entered with the English name chosen.
    Localize::SetLocalizeKey(Localize::EN);
    Step();
    handler->SetKamonName(2);
    EXPECT_EQ(name->text(), "Crest Three");
    EXPECT_EQ(name->revealed(), 2);
    // "Crest Three" has 11 characters with the space, so this reveals it whole.
    handler->SetKamonName(11);
    EXPECT_EQ(name->revealed(), 11);
    // The language is shared by the whole program; left at English, it would change the names in
    // later tests.
    Localize::SetLocalizeKey(Localize::JP);
}

TEST_F(CrestCelebration, LettersPastTheNamesLengthChangeNothing) {
    Step();
    // Letters are counted as characters, not bytes: three reveal the whole name, though it takes
    // nine bytes in UTF-8.
    handler->SetKamonName(3);
    EXPECT_EQ(name->text(), "丸に三");
    handler->SetKamonName(4);
    EXPECT_EQ(name->text(), "丸に三");
    // Zero hides the name again but keeps its length, one full-width space for each character.
    handler->SetKamonName(0);
    EXPECT_EQ(name->text(), "\u3000\u3000\u3000");
}

TEST_F(Celebration, TweenAlphaFadesOneOrTwoGroupsAndLeavesWithTheFirst) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        GameObject& a = Object("A");
        GameObject& b = Object("B");
        a.AddComponent<engine::CanvasGroup>();
        b.AddComponent<engine::CanvasGroup>();
        StateMachine& flow = a.AddComponent<StateMachine>();
        State& fade = flow.AddState("Fade");
        State& faded = flow.AddState("Faded");
        auto& alpha = fade.Add<TweenAlpha>();
        alpha._Target.SetConstant(&a);
        // In the first pass the second target is left unset, which the state must accept; b then
        // keeps its alpha of 1.
        if (second) {
            alpha._Target2.SetConstant(&b);
        }
        alpha._EndValue.SetConstant(0.25f);
        alpha._Duration.SetConstant(0.5f);
        alpha._NextState.Connect(faded);
        flow.SetStartState(fade);
        Step(kFrames - 1);
        EXPECT_NE(flow.currentState(), &faded);
        Step(2);
        EXPECT_EQ(flow.currentState(), &faded);
        EXPECT_NEAR(a.GetComponent<engine::CanvasGroup>()->alpha(), 0.25f, 1e-4);
        EXPECT_NEAR(b.GetComponent<engine::CanvasGroup>()->alpha(), second ? 0.25f : 1.0f, 1e-4);
    }
}

// The id is read when the state is first entered; a later change of the input is not seen.
TEST_F(Celebration, TweenAnimePlaysTheIdReadAtItsFirstEntryAndLeavesThroughItsCompletion) {
    GameObject& target = Object("Target");
    engine::AuthoredTweens& authored = target.AddComponent<engine::AuthoredTweens>();
    auto& anime = Start<TweenAnime>();
    std::vector<std::string> played;
    // The first callback builds the sequence, and so notes each play; the second runs at its
    // completion and calls OnEndAnime, the way out of the state.
    for (const char* id : {"Pop", "Spin"}) {
        authored.Add(
            id,
            [&target, id, &played](engine::Sequence& s) {
                played.emplace_back(id);
                s.Append(engine::ScaleTo(target, {2, 2}, 0.25f));
            },
            [&anime] { anime.OnEndAnime(); });
    }
    engine::fsm::ParameterContainer& p = target.AddComponent<engine::fsm::ParameterContainer>();
    p.Define("Id", std::string("Pop"));
    anime._Id.BindParameter(p, "Id");
    anime._target = &target;
    anime._NextState.Connect(*done);
    done->Then(anime.state());  // around again, with the input changed meanwhile
    // This step enters the state and reads "Pop"; the input is changed only afterwards.
    Step(1);
    p.Set<std::string>("Id", "Spin");
    EXPECT_FALSE(Done());
    // 21 frames in all: the 15-frame animation ends, the flow passes through "Done" and plays
    // again, but a second round cannot end before frame 30. So exactly two plays are expected,
    // both "Pop".
    Step(20);
    EXPECT_EQ(played, (std::vector<std::string>{"Pop", "Pop"}));
}

TEST_F(Celebration, TweenInitRaisesTheCapacityAndDoParticlePlaysPausesAndStops) {
    auto& init = Start<TweenInit>();
    (void)init;
    GameObject& petals = Object("Petals");
    engine::ParticleSystem& particles = petals.AddComponent<engine::ParticleSystem>();
    StateMachine& flow = petals.AddComponent<StateMachine>();
    std::vector<State*> states;
    // The last value is outside the named kinds, to show that an unknown one leaves the particles
    // as they are.
    for (DoParticle::Particle kind : {DoParticle::Particle::Play, DoParticle::Particle::Pause, DoParticle::Particle::Play,
                                      DoParticle::Particle::Stop, static_cast<DoParticle::Particle>(7)}) {
        State& state = flow.AddState("S" + std::to_string(states.size()));
        auto& particle = state.Add<DoParticle>();
        particle._target = &petals;
        particle.kind = kind;
        // Links each state to the one after it, making a single chain in list order.
        if (!states.empty()) {
            states.back()->Then(state);
        }
        states.push_back(&state);
    }
    flow.SetStartState(*states.front());
    // One step has to carry the chain at least as far as Stop: resting at a Play would leave
    // isPlaying true, and at Pause isPaused.
    Step();
    EXPECT_EQ(engine().tweens().tweenCapacity(), TweenInit::kTweens);
    EXPECT_EQ(engine().tweens().sequenceCapacity(), TweenInit::kSequences);
    EXPECT_FALSE(particles.isPlaying()) << "played, paused, played, stopped, then a kind that does nothing";
    EXPECT_FALSE(particles.isPaused());
}

}  // namespace
