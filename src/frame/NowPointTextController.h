#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The current points, on a text label of the same object.
class NowPointTextController : public engine::Component {
public:
    // Shows point as a plain decimal integer.
    void SetPoint(int point);

    engine::Text* _NowPointText = nullptr;

protected:
    void Awake() override;
};
