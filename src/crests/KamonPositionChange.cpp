/*
 * Copies a cell's crest name and place into the scene's parameters, where states outside the
 * cell's graph can read them.
 */
#include "crests/KamonPositionChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/ui/Canvas.h"
#include "records/Parameters.h"

void KamonPositionChange::OnStateAwake() {
    _parameterContainer = &engine::fsm::ParameterContainer::Scene();
    engine::Required(_TouchObject, "KamonPositionChange._TouchObject");
}

void KamonPositionChange::OnStateBegin() {
    _parameterContainer->Set(Param::ClickKamonName, _KamonName.Value());
    // Read on entry and not at awake, because scrolling moves the cell; the position has no depth,
    // so z is 0.
    const engine::Vec2 at = engine::WorldPosition(*_TouchObject);
    _parameterContainer->Set(Param::TouchPosition, engine::Vec3{at.x, at.y, 0});
}
