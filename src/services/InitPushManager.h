#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

// The push registration: one instance for the whole run (a later one removes its own object at
// once). After a registration without error it writes "lang" (the language key), "appVersion2" (the
// version code) and "dev" into the installation record and saves it in the background.
class InitPushManager : public engine::Component {
public:
    static constexpr const char* kDev = "VAZ";

    void OnRegistration(const std::optional<std::string>& errorMessage);
    void OnNotificationReceived(const std::string& payload);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool _isInitialized;
    bool m_duplicate = false;
    std::uint64_t m_registration = 0;
    std::uint64_t m_received = 0;
};
