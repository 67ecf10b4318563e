/*
 * Times a held cross key from the moment the state is entered; the duration is read once, at
 * entry.
 */
#include "puzzle/CheckLongClick.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

double CheckLongClick::Now() const {
    const engine::TimeKind kind = _TimeType == 1   ? engine::TimeKind::Unscaled
                                  : _TimeType == 2 ? engine::TimeKind::Real
                                                   : engine::TimeKind::Scaled;
    return engine::Engine::Current().time().Now(kind);
}

void CheckLongClick::OnStateBegin() {
    _BeginTime = Now();
    _Duration = _Seconds.Value();
}

void CheckLongClick::OnStateUpdate() {
    // The direction is tested first, so a change in the very frame the time runs out still goes
    // back.
    if (_CrossKeyState.Value() != _PreCrossKeyState.Value()) {
        Transition(_BackState);
    } else if (Now() - _BeginTime + engine::kTimeEpsilon >= _Duration) {
        Transition(_NextState);
    }
}
