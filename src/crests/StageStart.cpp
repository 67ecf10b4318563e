/*
 * Announces the stage with a pop-up and a sound, then leaves in the same call; it waits for
 * neither, so both have to play on beyond this state.
 */
#include "crests/StageStart.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Required.h"
#include "frame/ChangePointTextController.h"

void StageStart::OnStateAwake() {
    _changePointTextController = &engine::RequiredComponent<ChangePointTextController>(
        _ChangePointTextObject, "StageStart._ChangePointTextObject");
    engine::Required(_AudioSource, "StageStart._AudioSource");
}

void StageStart::OnStateBegin() {
    _changePointTextController->AnimeChangeString(_TouchPosition.Value(), 0.5f, engine::Color::White(), "!");
    _AudioSource->PlayOneShot(_SeEnterStage);
    Transition(_StartPazzle);
}
