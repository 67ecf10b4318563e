/*
 * Fills a scene with a demonstration of the engine's widgets, laid out by fixed positions on one
 * canvas. The entry function makes the canvas and its paper, then hands the canvas to helpers that
 * each add a group of objects. The toggle is made before the crest and sparks, because that helper
 * attaches its listener to it. After building, listeners change the texts and the sparks, while
 * one endless routine drives the lozenge and the colours in the crest.
 */
#include "scenes/ShowcaseScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/render/Fonts.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace scenes {

using namespace engine;

namespace {

const Color kInk = Color::Bytes(34, 30, 28);
const Color kPaper = Color::Bytes(244, 238, 226);
const Color kVermilion = Color::Bytes(200, 64, 44);
const Color kIndigo = Color::Bytes(38, 60, 110);

// A disc with a ring around it, drawn by code, for the masked image.
std::shared_ptr<const Sprite> CrestSprite() {
    constexpr int kSize = 100;
    auto image = std::make_shared<PixelImage>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // 49.5 is the middle of pixels 0 to 99, so the drawing is symmetrical.
            const float d = std::hypot(static_cast<float>(x) - 49.5f, static_cast<float>(y) - 49.5f);
            // The ring ends at 49, just inside the 49.5 from the middle to the edge pixels, so it
            // is not cut off. The petals stop at 34, which leaves a gap before the ring starts at
            // 40.
            const bool ring = d > 40 && d < 49;
            // cos(5 * angle) peaks five times in a turn, giving five petals. The threshold falls
            // with distance, so they widen outwards: it is 0 at d = 12 and -0.3 at d = 30.
            const bool petals = d < 34 && std::cos(5 * std::atan2(static_cast<float>(y) - 49.5f,
                                                                  static_cast<float>(x) - 49.5f)) > 0.2f - d / 60;
            if (ring || petals) {
                image->SetPixel(x, y, Color::White());
            }
        }
    }
    return std::make_shared<const Sprite>(Sprite{"showcase_crest", image, {0, 0, kSize, kSize}});
}

// Turns the lozenge and sweeps one colour after the other across the crest, round after round.
Routine Spin(GameObject& lozengeObject, Image& sweep, Image& sweep2) {
    TweenManager& tweens = Engine::Current().tweens();
    RectTransform& lozenge = lozengeObject.rect();
    for (;;) {
        // A full turn ends at 360, which looks the same as 0, so this reset does not show.
        lozenge.SetRotationZ(0);
        auto sequence = tweens.CreateSequence();
        sequence->Append(tweens.To<float>(
                             &lozengeObject, [&lozenge] { return lozenge.rotationZ(); },
                             [&lozenge](const float& r) { lozenge.SetRotationZ(r); }, 360.0f, 3.0f))
            .Join(tweens.To<Vec2>(
                &sweep, [] { return Vec2{0, 0}; },
                [&sweep, &sweep2](const Vec2& p) {
                    // Both squares move as one strip, with the second always 420, one crest width,
                    // to the left. At p.x = 210 they stand at 210 and -210, and each colour covers
                    // half of the crest.
                    sweep.rect().SetAnchoredPosition(p);
                    sweep2.rect().SetAnchoredPosition(p - Vec2{420, 0});
                },
                Vec2{420, 0}, 3.0f));
        const std::function<bool()> done = [sequence] { return !sequence->IsActive(); };
        // The only point where the endless loop gives control back; without it the loop would
        // never let a frame pass.
        co_await WaitUntil(done);
        // The colour that swept in starts the next round.
        const Color in = sweep2.color();
        // The incoming colour was copied first, since this line overwrites it. After a round from
        // vermilion to indigo, the next goes from indigo to vermilion.
        sweep2.SetColor(sweep.color());
        sweep.SetColor(in);
    }
}

// The title and a greeting in each of the four languages.
void BuildGreetings(GameObject& canvas) {
    ui::MakeText(canvas, "Title", {0, 440}, {1600, 120}, "Kenmora engine", 84, kInk);
    const struct {
        const char* language;
        const char* text;
    } greetings[] = {{"ja", "家紋パズル"}, {"en", "Crest puzzles"}, {"zh", "家纹拼图"}, {"ko", "가문 퍼즐"}};
    // Four columns 440 apart, at -660, -220, 220 and 660, are centred on 0; each text is 420 wide,
    // leaving 20 between them.
    float x = -660;
    for (const auto& greeting : greetings) {
        Text& text = ui::MakeText(canvas, std::string("Greeting_") + greeting.language, {x, 320}, {420, 90},
                                  greeting.text, 60, kIndigo);
        // The font is chosen by language tag, as the four texts use different scripts.
        text.SetFont(Fonts::ForLanguage(greeting.language));
        x += 440;
    }
}

// A button that counts its clicks, and a slider with its value shown beside it.
void BuildButtonAndSlider(GameObject& canvas) {
    Button& button = ui::MakeButton(canvas, "CountButton", {-560, 120}, {420, 120}, "Press me", 48, kVermilion,
                                    Color::White());
    Text& count = ui::MakeText(canvas, "CountText", {-560, 20}, {420, 60}, "pressed 0 times", 36, kInk);
    // The count is shared with the listener, which runs long after this function has returned; a
    // plain local would be gone by then.
    auto clicks = std::make_shared<int>(0);
    button.onClick().AddListener([&count, clicks] {
        ++*clicks;
        count.SetText("pressed " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
    });

    GameObject& sliderObject = ui::MakeObject(canvas, "Slider", {-560, -120}, {480, 40});
    sliderObject.AddComponent<Image>().SetColor(Color::Bytes(200, 192, 180));
    GameObject& fill = ui::MakeStretched(sliderObject, "Fill");
    fill.AddComponent<Image>().SetColor(kIndigo);
    // The fill and the handle lie over the slider's own image, so they let touches through to it.
    fill.GetComponent<Image>()->SetRaycastTarget(false);
    GameObject& handle = ui::MakeObject(sliderObject, "Handle", {0, 0}, {36, 0});
    handle.AddComponent<Image>().SetColor(kInk);
    handle.GetComponent<Image>()->SetRaycastTarget(false);
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    Text& sliderValue = ui::MakeText(canvas, "SliderValue", {-560, -190}, {420, 60}, "volume 50%", 36, kInk);
    slider.onValueChanged().AddListener([&sliderValue](float v) {
        // Rounds to the nearest percent where a bare cast would cut off: 0.678 gives 68, not 67.
        sliderValue.SetText("volume " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    });
    // Set once the parts and the listener are in place; 0.5 agrees with the label's first text.
    slider.SetValue(0.5f, true);
}

// A square of vermilion seen through the crest's outline, its colour sweeping across while a
// lozenge turns (tweens that run for ever); sparks rise from below the crest while toggle is on.
void BuildCrestAndSparks(GameObject& canvas, Toggle& toggle) {
    Image& maskImage = ui::MakeImage(canvas, "MaskedCrest", {140, -60}, {420, 420}, Color::White(), CrestSprite());
    maskImage.SetPixelArt(true);
    // The crest only lends its outline: its white pixels stay hidden, and the two squares below
    // are its children so that it clips them.
    maskImage.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    Image& sweep = ui::MakeImage(maskImage.gameObject(), "Sweep", {0, 0}, {420, 420}, kVermilion);
    sweep.SetRaycastTarget(false);
    // Starts one full width to the left, outside the crest and edge to edge with the first square.
    Image& sweep2 = ui::MakeImage(maskImage.gameObject(), "Sweep2", {-420, 0}, {420, 420}, kIndigo);
    sweep2.SetRaycastTarget(false);

    Image& lozenge = ui::MakeImage(canvas, "Lozenge", {620, -60}, {160, 160}, kIndigo);
    lozenge.SetRaycastTarget(false);
    // Spin keeps references to these three objects and never finishes by itself, so they must live
    // as long as it runs.
    Engine::Current().routines().Start(&lozenge, Spin(lozenge.gameObject(), sweep, sweep2));

    GameObject& sparksObject = ui::MakeObject(canvas, "Sparks", {620, -300}, {10, 10});
    ParticleSystem& sparks = sparksObject.AddComponent<ParticleSystem>();
    sparks.SetColor(Color::Bytes(230, 150, 40));
    toggle.onValueChanged().AddListener([&sparks](bool on) {
        if (on) {
            sparks.Play();
        } else {
            sparks.Stop();
        }
    });
    // Comes after the listener is added, so that a change reported here reaches the sparks.
    toggle.SetIsOn(true);
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    GameObject& canvas = ui::MakeCanvas(scene);
    GameObject& background = ui::MakeStretched(canvas, "Background");
    background.AddComponent<Image>().SetColor(kPaper);
    BuildGreetings(canvas);
    BuildButtonAndSlider(canvas);

    // A toggle that shows and hides the particles.
    Image& box = ui::MakeImage(canvas, "Toggle", {-700, -330}, {70, 70}, Color::White());
    Image& check = ui::MakeImage(box.gameObject(), "Check", {0, 0}, {44, 44}, kVermilion);
    // The mark covers the middle of the box, so it lets touches through to the toggle beneath.
    check.SetRaycastTarget(false);
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    ui::MakeText(canvas, "ToggleLabel", {-470, -330}, {360, 70}, "sparks", 40, kInk, Text::Align::Left);
    BuildCrestAndSparks(canvas, toggle);

    ui::MakeText(canvas, "Hint", {0, -480}, {1800, 60},
                 "This scene shows the engine at work; the puzzle screens are on their way.", 30,
                 Color::Bytes(110, 100, 90));
}

}  // namespace scenes
