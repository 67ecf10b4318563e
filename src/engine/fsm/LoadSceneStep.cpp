/*
 * Resolves the scene name on entering, so a bound parameter may change until then.
 */
#include "engine/fsm/LoadSceneStep.h"

#include "engine/core/Engine.h"

namespace engine::fsm {

void LoadSceneStep::OnStateBegin() { Engine::Current().LoadScene(m_sceneName.Value()); }

}  // namespace engine::fsm
