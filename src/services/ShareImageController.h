#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The share button's picture: the one made for this platform is shown before the first frame (the
// other platform's is left as the scene has it).
class ShareImageController : public engine::Component {
public:
    engine::GameObject* _imageAndroid = nullptr;
    engine::GameObject* _imageIOS = nullptr;

protected:
    void Start() override;
};
