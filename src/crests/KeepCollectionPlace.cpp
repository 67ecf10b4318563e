/*
 * Makes sure the scene's parameters name a crest and then sets the scene name, whether or not a
 * crest had to be filled in.
 */
#include "crests/KeepCollectionPlace.h"

#include "const/CO.h"
#include "engine/fsm/ParameterContainer.h"
#include "records/Parameters.h"

KeepCollectionPlace::KeepCollectionPlace() : _GameMaster(std::make_shared<GameMaster>()) {}

void KeepCollectionPlace::OnStateBegin() {
    engine::fsm::ParameterContainer& parameters = engine::fsm::ParameterContainer::Scene();
    const auto master = _GameMaster.Value();
    // An empty master has no first crest to take, so the name then stays empty.
    if (parameters.Get(Param::KamonName).empty() && !master->kamonMasters.empty()) {
        parameters.Set(Param::KamonName, master->kamonMasters.front().kamonName);
    }
    parameters.Set(Param::SceneName, std::string(CO::TITLE_SCENE));
}
