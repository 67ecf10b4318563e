/*
 * Hands the touched tile on to the scene by writing three parameters into its container, which is
 * looked up once in OnStateAwake and written on each entry.
 */
#include "crests/StagePositionChange.h"

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/ui/Canvas.h"
#include "records/Parameters.h"

void StagePositionChange::OnStateAwake() {
    _parameterContainer = &engine::fsm::ParameterContainer::Scene();
    engine::Required(_TouchObject, "StagePositionChange._TouchObject");
}

void StagePositionChange::OnStateBegin() {
    _parameterContainer->Set(Param::SceneName, std::string(CO::PAZZLE_SCENE));
    _parameterContainer->Set(Param::StageId, _StageId.Value());
    const engine::Vec2 at = engine::WorldPosition(*_TouchObject);
    // The position has only x and y, so z is filled with 0.
    _parameterContainer->Set(Param::TouchPosition, engine::Vec3{at.x, at.y, 0});
}
