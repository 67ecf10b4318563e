#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: takes a screenshot into "image.png" in the data folder (any earlier one is replaced)
// and, once the file is there, hands it to the share sheet with the share text and the app's web
// address, with a toast that names the file; logs "share". No fields, no links.
class ExecShare : public engine::fsm::StateBehaviour {
public:
    static constexpr const char* kImageName = "image.png";

protected:
    void OnStateBegin() override;
};
