/*
 * Builds a set of orientation flags with both portrait ones off and passes it to the platform in
 * one call.
 */
#include "frame/InitScreen.h"

#include "engine/platform/Platform.h"

void InitScreen::OnStateBegin() {
    engine::ScreenOrientations orientations;
    orientations.portrait = false;
    orientations.portraitUpsideDown = false;
    orientations.landscapeLeft = true;
    orientations.landscapeRight = true;
    orientations.autoRotation = true;
    engine::Platform::Get().SetOrientations(orientations);
}
