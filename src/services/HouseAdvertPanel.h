#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Adverts.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The house advert on the screen: one of the game's own crests with its name and a line of text,
// over everything. A rewarded one counts down kRewardSeconds, then reports the reward; until then its
// button skips without one. An interstitial's close button appears after kCloseAfterSeconds. Return,
// Z or Space (A) and Escape, X or Backspace (B) press the button while it is shown; the screen's own
// keys rest meanwhile.
class HouseAdvertPanel : public engine::Component {
public:
    static constexpr double kRewardSeconds = 5;
    static constexpr double kCloseAfterSeconds = 2;

    // Builds the panel in the active scene for an advert of format showing crest (its display name).
    static HouseAdvertPanel& Show(engine::AdvertFormat format, const std::string& crest, const std::string& crestName);

    std::function<void()> onEarned;
    std::function<void()> onClosed;

    // Closes it as its button does.
    void Close();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh(double elapsed);

    engine::AdvertFormat m_format = engine::AdvertFormat::Interstitial;
    engine::Button* m_button = nullptr;
    engine::Text* m_buttonText = nullptr;
    engine::Text* m_countdown = nullptr;
    double m_shownAt = 0;
    bool m_earned = false;
    bool m_closing = false;
    bool m_counted = false;
};
