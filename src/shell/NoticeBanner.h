#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Scene;
class Text;
}  // namespace engine

// A band across the top of the screen that tells the player something went wrong without stopping
// play ("could not save"). Notices are posted by text key from anywhere, even before a scene exists,
// and shown one after another for a few seconds each, over every scene.
class NoticeBanner : public engine::Component {
public:
    static constexpr float kSeconds = 4.0f;

    // Queues the notice of a text key; a key already waiting is not queued twice.
    static void Post(const std::string& key);
    // Notices still to be shown, the one on screen first.
    static int Waiting();
    // Forgets every notice (a new app run, or a test).
    static void Clear();
    // Builds the banner's canvas in the scene.
    static NoticeBanner& Create(engine::Scene& scene);

    engine::Text* _text = nullptr;
    engine::CanvasGroup* _group = nullptr;

protected:
    void Update() override;

private:
    float m_shown = 0;
};
