#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"

// A state handler: sets the frame rate in its start call and chooses the language from the device
// (or the command line's choice) each time its state is entered. No links.
class InitLocalize : public engine::fsm::StateBehaviour {
public:
    // The language the command line asked for ("ja", "en", "zh" or "ko"); empty: the device's.
    static void SetLanguageOverride(std::string language);
    // The language key for a system language tag: any Chinese gives "CHINESE".
    static std::string LanguageKeyFor(const std::string& systemLanguage);

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
};
