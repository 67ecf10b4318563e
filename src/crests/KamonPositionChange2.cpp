/*
 * Writes the scene name and the list's position into the scene's parameters together, replacing
 * what an earlier entry stored.
 */
#include "crests/KamonPositionChange2.h"

#include <string>

#include "const/CO.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/ui/ListView.h"
#include "records/Parameters.h"

void KamonPositionChange2::OnStateAwake() {
    _parameterContainer = &engine::fsm::ParameterContainer::Scene();
    engine::Required(_scroll, "KamonPositionChange2._scroll");
}

void KamonPositionChange2::OnStateBegin() {
    _parameterContainer->Set(Param::SceneName, std::string(CO::STAGE_SCENE));
    // Taken on entry, since the list may have been scrolled after awake.
    _parameterContainer->Set(Param::ScrollPosition, _scroll->NormalizedScrollPosition());
}
