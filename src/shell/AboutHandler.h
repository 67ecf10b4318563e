#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/ModalDialog.h"

namespace engine {
class Button;
class FocusGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The about dialog: rate the app (the store page) and report a problem (a new mail to the support
// address). Keys: Up and Down (or Left and Right) move the focus between its three buttons (it opens
// on the rate button), Return, Z or Space (A) presses, Escape, X or Backspace (B) closes.
class AboutHandler : public ModalDialog {
public:
    // Opens a new dialog over the active scene.
    static AboutHandler& ShowDialog();

    engine::Button* _backButton = nullptr;
    engine::Button* _rateButton = nullptr;
    engine::Button* _bugButton = nullptr;
    engine::Button* _howToPlayButton = nullptr;
    engine::Text *_TitleText = nullptr, *_RateText = nullptr, *_BugText = nullptr, *_BackText = nullptr,
                 *_HowToPlayText = nullptr;
    engine::Image* _background = nullptr;
    engine::GameObject* _focus = nullptr;

    // The rate button: the store page, counted in the review record.
    void ReminderReview();
    // "How to play": the practice grid, with the teaching of the controls.
    void HowToPlay();
    // The bug button: a mail with the platform and version in its subject.
    void ReportBug();
    // Opens a new mail to toEmail.
    void sendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody);

    // The mailto link: the subject and the body encoded as URI components, so that "&", "?", "#",
    // spaces, line breaks and any non-ASCII text arrive whole; the address as it is.
    static std::string MailLink(const std::string& toEmail, const std::string& subject, const std::string& body);
    // "Issue_Kenmora_<platform>_<version>".
    static std::string BugSubject(const std::string& platform, const std::string& version);

    engine::Button* focused() const;

protected:
    void Start() override;

private:
    engine::FocusGroup* m_keys = nullptr;
};
