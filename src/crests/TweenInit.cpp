/*
 * Sets the shared tween manager's capacity each time the state begins.
 */
#include "crests/TweenInit.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

void TweenInit::OnStateBegin() { engine::Engine::Current().tweens().SetCapacity(kTweens, kSequences); }
