/*
 * Builds the advert as a canvas of its own and runs it by the clock. Show makes the widgets, gives
 * the panel pointers to those that change and draws the first state; from then on Update hands
 * Refresh the seconds since the showing, and Refresh sets the countdown, the button and the
 * reward. The button ends in Close, which works once and then reports to onClosed. Start and
 * OnDestroy keep DialogCanvas's count of open dialogs even.
 */
#include "services/HouseAdvertPanel.h"

#include <cmath>

#include "crests/CommonScript.h"
#include "crests/CrestPicture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "shell/DialogCanvas.h"
#include "shell/FocusOutline.h"
#include "shell/Localize.h"
#include "shell/UiColors.h"
#include "shell/UiSprites.h"

namespace {

namespace colors = ui_colors;
using engine::Vec2;

// Above every canvas of a screen, dialogs included.
constexpr int kSortingOrder = 300;
// The layout, in units of the 1920x1080 canvas from its centre.
constexpr Vec2 kCardPosition{-380, 0};
constexpr float kCardSize = 640;
// The square's half diagonal is 225 x 1.414, about 318, so its corners stay just inside a disc of
// radius 320.
constexpr float kCrestSize = 450;
constexpr Vec2 kNamePosition{430, 170};
constexpr Vec2 kTextPosition{430, 40};
constexpr Vec2 kCountdownPosition{430, -100};
// Centred at x 430, a line reaches from 20 to 840: clear of the card, whose right edge is at -380
// + 320 = -60, and inside the canvas's half width of 960.
constexpr Vec2 kTextSize{820, 100};
constexpr Vec2 kLabelPosition{-860, 480};
constexpr Vec2 kButtonPosition{430, -300};
constexpr Vec2 kButtonSize{620, 132};
constexpr float kTitleArtSize = 200;

// Unscaled, so a change of the game's time scale neither stretches nor stops the countdown.
double Now() { return engine::Engine::Current().time().Now(engine::TimeKind::Unscaled); }

}  // namespace

// The caller sets onEarned and onClosed on the returned panel. The Refresh made in here cannot
// miss onEarned, as it runs with 0 seconds, short of kRewardSeconds.
HouseAdvertPanel& HouseAdvertPanel::Show(engine::AdvertFormat format, const std::string& crest,
                                         const std::string& crestName) {
    using namespace engine;
    GameObject& canvas = ui::MakeCanvas(*Engine::Current().activeScene(), "AdvertCanvas", kSortingOrder);
    canvas.GetComponent<CanvasScaler>()->SetMode(CanvasScaler::Mode::Expand);
    AddHoverOutline(canvas);
    // The backdrop takes every touch, so nothing under the advert can be pressed.
    ui::MakeStretched(canvas, "Backdrop").AddComponent<Image>().SetColor(colors::kInk);
    Text& label = ui::MakeText(canvas, "Label", kLabelPosition, {160, 60}, Localize::Get("MSG_AD_LABEL"), 34,
                               colors::kPaper.WithAlpha(0.7f));
    label.SetRaycastTarget(false);

    Image& card = ui::MakeImage(canvas, "Card", kCardPosition, {kCardSize, kCardSize}, colors::kPaper, UiSprite("disc"));
    card.SetRaycastTarget(false);
    if (crest.empty()) {
        // No crest is complete yet: the game's own title art, so no crest is seen before it is earned.
        ui::MakeText(card.gameObject(), "TitleArt", {0, 0}, {kCrestSize, kCrestSize}, "家紋", kTitleArtSize, colors::kInk)
            .SetRaycastTarget(false);
    } else {
        ShowCrest(MakeCrestPicture(card.gameObject(), kCrestSize, colors::kInk), canvas.AddComponent<CommonScript>(), crest);
    }
    // The names count: "Countdown" is looked up by its name further down. Its text starts empty
    // because Refresh fills it before Show returns.
    for (auto [name, at, text, size, color] :
         {std::tuple{"CrestName", kNamePosition, crest.empty() ? std::string("Kenmora") : crestName, 80.0f, colors::kPaper},
          std::tuple{"Text", kTextPosition, Localize::Get("MSG_AD_TEXT"), 40.0f, colors::kPaper},
          std::tuple{"Countdown", kCountdownPosition, std::string(), 46.0f, colors::kGold}}) {
        Text& line = ui::MakeText(canvas, name, at, kTextSize, text, size, color);
        line.SetRaycastTarget(false);
        line.SetShrinkToFit(true);
    }

    Button& button = ui::MakeButton(canvas, "Close", kButtonPosition, kButtonSize, "", 44, colors::kPaper, colors::kInk);
    GameObject& focus = MakeFocusOutline(canvas);
    // Its keys: Return, Z or Space (A) and Escape, X or Backspace (B) press the button while it shows.
    FocusGroup& keys = canvas.AddComponent<FocusGroup>();
    keys.SetModal(true);
    keys.SetTargets({&button});
    keys.FocusIndex(0);
    keys.SetOutline(&focus);
    keys.SetBack([&button] {
        // An interstitial's button is inactive for its first two seconds; without this test the
        // back key would press it and close the advert early.
        if (button.gameObject().activeInHierarchy()) {
            button.Press();
        }
    });
    keys.Open();

    HouseAdvertPanel& panel = canvas.AddComponent<HouseAdvertPanel>();
    panel.m_format = format;
    panel.m_button = &button;
    panel.m_buttonText = button.gameObject().GetComponentInChildren<Text>(true);
    panel.m_countdown = canvas.FindChild("Countdown")->GetComponent<Text>();
    panel.m_shownAt = Now();
    // The bare reference holds because button and panel belong to the same canvas.
    button.onClick().AddListener([&panel] { panel.Close(); });
    // Draws second 0 at once: until this call the button has no text, and an interstitial's button
    // is still active.
    panel.Refresh(0);
    return panel;
}

void HouseAdvertPanel::Start() {
    DialogCanvas::Opened();
    // Remembers that the count was raised, so a panel destroyed before its Start does not lower
    // it.
    m_counted = true;
}

void HouseAdvertPanel::Refresh(double elapsed) {
    if (m_format == engine::AdvertFormat::Rewarded) {
        // m_earned latches, so onEarned is called once however many frames follow.
        if (!m_earned && elapsed >= kRewardSeconds) {
            m_earned = true;
            if (onEarned) onEarned();
        }
        // Rounded up, so the wait never reads 0: at 1.2 seconds 3.8 are left and 4 is shown, at
        // 4.9 it is 1. From 5 on the number is not used, as m_earned is set by then.
        const int left = static_cast<int>(std::ceil(kRewardSeconds - elapsed));
        m_countdown->SetText(m_earned ? Localize::Get("MSG_AD_REWARD_DONE")
                                      : Localize::GetFormatted("MSG_AD_REWARD_IN", std::to_string(left)));
        m_buttonText->SetText(Localize::Get(m_earned ? "MSG_AD_CLOSE" : "MSG_AD_SKIP"));
    } else {
        const bool closable = elapsed >= kCloseAfterSeconds;
        m_button->gameObject().SetActive(closable);
        m_buttonText->SetText(Localize::Get("MSG_AD_CLOSE"));
        // Until the close button comes, the player is told when it will.
        const int left = static_cast<int>(std::ceil(kCloseAfterSeconds - elapsed));
        m_countdown->SetText(closable ? std::string() : Localize::GetFormatted("MSG_AD_CLOSE_IN", std::to_string(left)));
    }
}

void HouseAdvertPanel::Update() {
    if (m_closing) {
        return;
    }
    Refresh(Now() - m_shownAt);
    engine::Engine::Current().RequestFrame();  // the countdown
}

// For a rewarded advert closed before its time, onClosed comes without an onEarned before it; that
// is how a skip is told from a reward.
void HouseAdvertPanel::Close() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    // Copied off the panel before the destruction, so the call below does not depend on the panel
    // still being there.
    std::function<void()> closed = onClosed;
    engine::Destroy(gameObject());
    if (closed) {
        closed();
    }
}

// The count is given back here and not in Close, so it also comes back when the canvas is
// destroyed in another way.
void HouseAdvertPanel::OnDestroy() {
    if (m_counted) {
        m_counted = false;
        DialogCanvas::Closed();
    }
}
