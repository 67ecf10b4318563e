/*
 * Shows the about dialog and carries out its four buttons. ShowDialog copies the template onto the
 * dialog canvas, connects Back and sets up the keys; Start then fills in the texts and connects
 * the other three buttons. These lead to the store page, to the practice grid by way of the saved
 * place and a scene change, or to a mail link handed to the platform's URL opener.
 */
#include "shell/AboutHandler.h"

#include <algorithm>
#include <cstdio>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/UiBuilder.h"
#include "records/StateIO.h"
#include "records/PositionData.h"
#include "shell/DialogCanvas.h"
#include "engine/ui/FocusGroup.h"
#include "shell/FocusOutline.h"
#include "shell/Localize.h"
#include "shell/StorePage.h"
#include "shell/UiColors.h"

using namespace engine;
namespace colors = ui_colors;

namespace {

constexpr Vec2 kPanelSize{900, 800};
constexpr float kTitleY = 345;
constexpr Vec2 kButtonSize{560, 132};
// The centres are 150 apart and a button is 132 high, which leaves gaps of 18. The last one ends
// at -250 - 66 = -316, above the version line, whose top is at -362 + 25 = -337.
constexpr float kButtonY[] = {200, 50, -100, -250};

// Every byte but the unreserved characters of RFC 3986 as %XX.
std::string EncodeComponent(const std::string& text) {
    std::string out;
    // Read as unsigned char because isalnum takes no negative values, and so that a byte above 127
    // prints as two digits: a space gives %20, and "é" in UTF-8 gives %C3%A9.
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Only the widgets and the pointers to them are made here. The texts stay empty and no listener is
// added, since both are set on the copy that is shown.
const Template& AboutTemplate() {
    static const Template dialog{"AboutDialog", [](GameObject& root) {
        Image* backdrop = nullptr;
        GameObject& panel = ModalDialog::MakeFrame(root, kPanelSize, kTitleY, backdrop);

        AboutHandler& h = root.AddComponent<AboutHandler>();
        h._background = backdrop;
        h._TitleText = &ui::MakeText(panel, "Title", {0, kTitleY}, {840, 110}, "", 52, colors::kPaper);
        h._howToPlayButton = &ui::MakeButton(panel, "HowToPlayButton", {0, kButtonY[0]}, kButtonSize, "", 44, colors::kIndigo,
                                             colors::kPaper);
        h._rateButton = &ui::MakeButton(panel, "RateButton", {0, kButtonY[1]}, kButtonSize, "", 44, colors::kVermilion, colors::kPaper);
        h._bugButton = &ui::MakeButton(panel, "BugButton", {0, kButtonY[2]}, kButtonSize, "", 44, colors::kUmber, colors::kPaper);
        h._backButton = &ui::MakeButton(panel, "BackButton", {0, kButtonY[3]}, {340, 132}, "", 44, colors::kIndigo, colors::kPaper);
        h._HowToPlayText = h._howToPlayButton->gameObject().GetComponentInChildren<Text>(true);
        h._RateText = h._rateButton->gameObject().GetComponentInChildren<Text>(true);
        h._BugText = h._bugButton->gameObject().GetComponentInChildren<Text>(true);
        h._BackText = h._backButton->gameObject().GetComponentInChildren<Text>(true);
        h._focus = &MakeFocusOutline(panel);
        // The version, which a report of a problem asks for.
        Text& version = ui::MakeText(panel, "Version", {0, -362}, {800, 50}, "Kenmora " + AppVersion::Text(), 30,
                                     colors::kUmber);
        version.SetRaycastTarget(false);
    }};
    return dialog;
}

}  // namespace

AboutHandler& AboutHandler::ShowDialog() {
    GameObject& root = Instantiate(AboutTemplate(), DialogCanvas::Get());
    AboutHandler& dialog = *root.GetComponent<AboutHandler>();
    Opened();
    // The listeners ask a Ref for the dialog at each press, so a press that comes after the dialog
    // has gone does nothing.
    Ref<AboutHandler> self(&dialog);
    dialog._backButton->onClick().AddListener([self] {
        if (AboutHandler* d = self.get()) {
            d->Close();
        }
    });
    // Keys: the four buttons in order, opening on the first; back presses Back, as a tap does, with
    // the listeners of whoever waits on the dialog.
    FocusGroup& keys = root.AddComponent<FocusGroup>();
    keys.SetModal(true);
    keys.SetMoves(FocusGroup::Moves::Sequence);
    keys.SetTargets({dialog._howToPlayButton, dialog._rateButton, dialog._bugButton, dialog._backButton});
    keys.FocusIndex(0);
    keys.SetOutline(dialog._focus);
    Button* back = dialog._backButton;
    keys.SetBack([back] { back->Press(); }, true);
    keys.Open();
    // Kept for focused(), which has no other way to the key group.
    dialog.m_keys = &keys;
    return dialog;
}

void AboutHandler::Start() {
    CloseOnBackdrop();
    Ref<AboutHandler> self(this);
    // The texts are fetched at each showing, so they are in the language Localize gives at that
    // time.
    _TitleText->SetText(Localize::Get("MSG_ABOUT_APP"));
    _RateText->SetText(Localize::Get("MSG_REVIEW"));
    _BugText->SetText(Localize::Get("MSG_REPORT_BUG"));
    _HowToPlayText->SetText(Localize::Get("MSG_HOW_TO_PLAY"));
    _howToPlayButton->onClick().AddListener([self] { if (AboutHandler* d = self.get()) d->HowToPlay(); });
    _BackText->SetText(Localize::Get("MSG_BACK"));
    _bugButton->onClick().AddListener([self] { if (AboutHandler* d = self.get()) d->ReportBug(); });
    _rateButton->onClick().AddListener([self] { if (AboutHandler* d = self.get()) d->ReminderReview(); });
    EngineAnalytics::ScreenVisit("About");
}

void AboutHandler::ReminderReview() { OpenStorePage(); }

void AboutHandler::HowToPlay() {
    // The practice grid, as a stage is opened: from the place, which it keeps nothing of but the way in.
    const std::shared_ptr<PositionData> place = PositionData::LoadPositionData();
    // These four fields are changed and the others go back as they were loaded. Clearing
    // isStageClear keeps the result of an earlier stage from being taken for the practice grid's.
    place->sceneName = std::string(CO::PAZZLE_SCENE);
    place->kamonName = std::string(CO::PRACTICE_KAMON);
    place->stageId = 0;
    place->isStageClear = false;
    // Saved before the scene is asked for, so what is read there is the practice grid and not the
    // last stage.
    PositionData::SavePositionData(*place);
    EngineAnalytics::CustomEvent("how_to_play", {});
    Close();
    // Uses nothing of the dialog, which has been closed by now.
    Engine::Current().LoadScene(std::string(CO::PAZZLE_SCENE));
}

// Joins the parts with underscores, so platform "Windows" and version "1.2" end the subject in
// "_Windows_1.2". An underscore is not encoded, so the parts stay readable in the link too.
std::string AboutHandler::BugSubject(const std::string& platform, const std::string& version) {
    return std::string(CO::MAIL_SUBJECT_HEAD) + "_" + std::string(CO::MAIL_APP_NAME) + "_" + platform + "_" + version;
}

void AboutHandler::ReportBug() {
    EngineAnalytics::ScreenVisit("About_ReportBug");
    sendEmail(std::string(CO::MAIL_ADDRESS), BugSubject(Platform::Get().PlatformName(), AppVersion::Text()),
              Localize::Get("MAIL_TEXT_INFO"));
}

// Subject and body are encoded because a bare "&" or "#" would cut them short: "A&B" becomes
// "A%26B". The address goes in as it is, so it must already be fit for a link.
std::string AboutHandler::MailLink(const std::string& toEmail, const std::string& subject, const std::string& body) {
    return "mailto:" + toEmail + "?subject=" + EncodeComponent(subject) + "&body=" + EncodeComponent(body);
}

void AboutHandler::sendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody) {
    Platform::Get().OpenUrl(MailLink(toEmail, emailSubject, emailBody));
}

// Null when ShowDialog has not set the key group, when nothing has the focus, or when what has it
// is not a Button.
Button* AboutHandler::focused() const {
    return m_keys != nullptr ? dynamic_cast<Button*>(m_keys->focused()) : nullptr;
}
