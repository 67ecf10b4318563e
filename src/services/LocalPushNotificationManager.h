#pragma once

#include "engine/core/Component.h"

namespace engine::fsm {
class ParameterContainer;
}

// Plans the reminders: whenever the app goes to the background it cancels every reminder and, unless
// every crest is complete, schedules five (one after three days, four welcome-back bonuses after one
// to four weeks); coming back cancels them all. Reads "ProgressData" from the scene's container.
class LocalPushNotificationManager : public engine::Component {
public:
    static constexpr const char* kChannelId = "channelId";

    void OnApplicationPause(bool pauseStatus) override;

    int iosIdentifier() const { return _iosIdentifier; }

protected:
    void Awake() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    int _iosIdentifier = 1;
};
