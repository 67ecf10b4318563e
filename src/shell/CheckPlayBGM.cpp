/*
 * Picks a link by clip identity, not content; a source that holds _Clip but has stopped takes
 * _Different.
 */
#include "shell/CheckPlayBGM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Required.h"

void CheckPlayBGM::OnStateAwake() { engine::Required(_AudioSource, "CheckPlayBGM._AudioSource"); }

void CheckPlayBGM::OnStateBegin() {
    const bool same = _AudioSource->isPlaying() && _AudioSource->clip() == _Clip;
    Transition(same ? _Same : _Different);
}
