/*
 * Keeps a static queue of text keys and shows the front one on a band at the top of the screen.
 * Post only adds to the queue, so it needs no banner; Update shows the front key, counts its time
 * and removes it. The queue is shared, but the elapsed time belongs to each banner, so a new
 * banner gives the front notice its full time.
 */
#include "shell/NoticeBanner.h"

#include <algorithm>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "shell/Localize.h"
#include "shell/UiColors.h"

namespace {
std::deque<std::string>& Queue() {
    static std::deque<std::string> queue;
    return queue;
}
}  // namespace

void NoticeBanner::Post(const std::string& key) {
    // The key on screen stays in the queue until its time is up, so posting it again meanwhile
    // adds nothing.
    if (std::find(Queue().begin(), Queue().end(), key) == Queue().end()) {
        Queue().push_back(key);
    }
}

int NoticeBanner::Waiting() { return static_cast<int>(Queue().size()); }

void NoticeBanner::Clear() { Queue().clear(); }

NoticeBanner& NoticeBanner::Create(engine::Scene& scene) {
    engine::GameObject& canvas = engine::ui::MakeCanvas(scene, "NoticeCanvas", 200);
    // Narrow enough to stay clear of the points in the corner; a long notice takes two lines.
    engine::GameObject& band = engine::ui::MakeObject(canvas, "Notice", {0, 0}, {1000, 136});
    // Anchor and pivot both sit at the top centre, so the offset below leaves a gap of 24 units
    // above the band.
    band.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    band.rect().SetPivot({0.5f, 1});
    band.rect().SetAnchoredPosition({0, -24});
    engine::Image& background = band.AddComponent<engine::Image>();
    background.SetColor(ui_colors::kVermilion);
    background.SetRaycastTarget(false);
    engine::Text& text = engine::ui::MakeText(band, "Text", {0, 0}, {960, 124}, "", 38, ui_colors::kPaper);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    engine::CanvasGroup& group = band.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    NoticeBanner& banner = canvas.AddComponent<NoticeBanner>();
    banner._text = &text;
    banner._group = &group;
    return banner;
}

void NoticeBanner::Update() {
    if (Queue().empty()) {
        return;
    }
    // Zero marks a notice not yet begun; its text is looked up now, in the language current at
    // this moment rather than when it was posted.
    if (m_shown == 0) {
        _text->SetText(Localize::Get(Queue().front()));
        _group->SetAlpha(1);
    }
    // Unscaled time lets the notice run out even while the game's time is slowed or stopped.
    m_shown += engine::Engine::Current().time().unscaledDeltaTime();
    if (m_shown >= kSeconds) {
        Queue().pop_front();
        m_shown = 0;
        _group->SetAlpha(0);
    }
    engine::Engine::Current().RequestFrame();  // counting down the banner's time
}
