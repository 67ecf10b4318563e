#pragma once

#include <memory>
#include <vector>

#include "engine/fsm/ParameterContainer.h"
#include "records/ProgressData.h"
#include "support/EngineSupport.h"

class NowPointTextController;
class ChangePointTextController;
class ToastController;
namespace engine {
class Text;
}

namespace testing_support {

// What a scene gives its handlers, without a scene of the game: the texts (Localize) and the
// container of the shared parameters, every one defined.
engine::fsm::ParameterContainer& MakeParameters(engine::Scene& scene);

// The points views a scene puts where points change: the current points, the floating change text,
// the toast, and the object whose position the floating text starts from.
struct PointViews {
    explicit PointViews(engine::GameObject& canvas);
    engine::Text* nowText;
    NowPointTextController* now;
    engine::Text* floatText;
    ChangePointTextController* change;
    ToastController* toast;
    engine::GameObject* touch;
};

// A progress of crests "k0", "k1", ... in these states.
std::shared_ptr<ProgressData> ProgressOf(const std::vector<KamonState>& states);

}  // namespace testing_support
