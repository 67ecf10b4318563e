#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"

namespace engine {

// The push-notification backend's record of this installation: its id and named fields.
struct PushInstallation {
    struct Field {
        std::string key;
        std::string value;
        static void Fields(auto& self, auto&& field) {
            field("key", self.key);
            field("value", self.value);
        }
    };
    std::string version;
    std::string installationId;
    std::vector<Field> fields;

    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("installationId", self.installationId);
        field("fields", self.fields);
    }

    void Remove(const std::string& key);
    void Add(const std::string& key, std::string value);
    // The value of key, or nothing.
    std::optional<std::string> Get(const std::string& key) const;
};

// The push-notification backend.
class PushService {
public:
    virtual ~PushService() = default;
    // Registration finished: no error, or its message.
    Listeners<const std::optional<std::string>&> onRegistration;
    // A notification arrived, with its payload.
    Listeners<const std::string&> onNotificationReceived;

    // The installation record as the backend has it.
    virtual PushInstallation& CurrentInstallation() = 0;
    // Saves the installation record in the background; done gets whether it was saved.
    virtual void SaveInstallation(std::function<void(bool)> done) = 0;
};

// The desktop's backend: nothing leaves the machine. The installation record is kept in the
// preferences store under kKey; registration succeeds in the frame after the first listener
// subscribes, once a run, giving a new installation a random id.
class StoredPush final : public PushService {
public:
    static constexpr const char* kKey = "KEY_PUSH_INSTALLATION_PREFS";

    PushInstallation& CurrentInstallation() override;
    void SaveInstallation(std::function<void(bool)> done) override;
    // Asks for the registration answer (the engine's next frame); later calls do nothing.
    void Register();

private:
    std::optional<PushInstallation> m_installation;
    bool m_registered = false;
};

// The installed backend.
class PushNotifications {
public:
    static void Install(std::shared_ptr<PushService> service);
    // The installed backend; a StoredPush until another is installed.
    static PushService& Get();
};

}  // namespace engine
