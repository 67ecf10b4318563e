/*
 * Switches on _imageAndroid at start; without one assigned, nothing happens.
 */
#include "services/ShareImageController.h"

#include "engine/core/GameObject.h"

void ShareImageController::Start() {
    if (_imageAndroid != nullptr) {
        _imageAndroid->SetActive(true);
    }
}
