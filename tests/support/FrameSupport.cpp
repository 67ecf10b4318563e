/*
 * Builds the small surroundings that handlers expect from a scene: the shared parameters, the
 * points views and a progress record. The scene owns the objects made here, so the pointers in
 * PointViews last no longer than the canvas they were built on.
 */
#include "support/FrameSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "frame/ChangePointTextController.h"
#include "frame/NowPointTextController.h"
#include "frame/ToastController.h"
#include "records/Parameters.h"
#include "shell/Localize.h"

namespace testing_support {

engine::fsm::ParameterContainer& MakeParameters(engine::Scene& scene) {
    scene.CreateObject("Localize").AddComponent<Localize>();
    auto& container = scene.CreateObject("ParameterContainer").AddComponent<engine::fsm::ParameterContainer>();
    Param::DefineSceneParameters(container);
    return container;
}

PointViews::PointViews(engine::GameObject& canvas) {
    using engine::ui::MakeText;
    nowText = &MakeText(canvas, "Points", {0, 400}, {300, 80}, "", 40);
    now = &nowText->gameObject().AddComponent<NowPointTextController>();
    floatText = &MakeText(canvas, "Change", {0, 0}, {300, 80}, "", 40);
    change = &floatText->gameObject().AddComponent<ChangePointTextController>();
    engine::GameObject& panel = engine::ui::MakeObject(canvas, "Toast", {0, 0}, {800, 120});
    panel.AddComponent<engine::CanvasGroup>();
    engine::Text& toastText = MakeText(panel, "Text", {0, 0}, {780, 100}, "", 40);
    {
        // While this guard lives, the new component does not wake. Its text object is therefore
        // set in time, and the toast wakes when the block ends.
        engine::Engine::Build build;  // the scene sets the toast's text before it wakes
        toast = &panel.AddComponent<ToastController>();
        toast->_ToastTextObject = &toastText.gameObject();
    }
    // Placed away from the centre, so a floating text that starts from it can be told from one
    // left at its own position.
    touch = &engine::ui::MakeObject(canvas, "Touch", {300, -200}, {10, 10});
}

// Names follow the index: two states give "k0" with the first and "k1" with the second.
std::shared_ptr<ProgressData> ProgressOf(const std::vector<KamonState>& states) {
    auto progress = std::make_shared<ProgressData>();
    for (std::size_t i = 0; i < states.size(); ++i) {
        KamonData crest;
        crest.kamonName = "k" + std::to_string(i);
        crest.kamonState = states[i];
        progress->kamonDatas.push_back(crest);
    }
    return progress;
}

}  // namespace testing_support
