/*
 * Keeps the push service's installation record up to date through one object that outlives the
 * scenes. Awake lets the first instance stay and marks a later one as a duplicate; OnEnable and
 * OnDisable tie the survivor to the service's events, and a registration leads to OnRegistration,
 * which writes the record.
 */
#include "services/InitPushManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PushNotifications.h"
#include "records/StateIO.h"
#include "shell/Localize.h"

bool InitPushManager::_isInitialized = false;

void InitPushManager::Awake() {
    if (_isInitialized) {
        // Tells the duplicate's other callbacks to do nothing, so it neither subscribes nor clears
        // the flag that belongs to the first instance.
        m_duplicate = true;
        engine::Destroy(gameObject());
        return;
    }
    _isInitialized = true;
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void InitPushManager::OnEnable() {
    if (m_duplicate) {
        return;
    }
    engine::PushService& push = engine::PushNotifications::Get();
    m_registration = push.onRegistration.AddListener(
        [this](const std::optional<std::string>& error) { OnRegistration(error); });
    m_received = push.onNotificationReceived.AddListener([this](const std::string& payload) { OnNotificationReceived(payload); });
}

void InitPushManager::OnDisable() {
    if (m_duplicate) {
        return;
    }
    engine::PushService& push = engine::PushNotifications::Get();
    // The listeners hold a bare this, so they must be gone before the object is.
    push.onRegistration.RemoveListener(m_registration);
    push.onNotificationReceived.RemoveListener(m_received);
}

void InitPushManager::OnDestroy() {
    if (!m_duplicate) {
        _isInitialized = false;  // the run's instance has gone with its engine
    }
}

void InitPushManager::OnRegistration(const std::optional<std::string>& errorMessage) {
    if (errorMessage) {
        return;
    }
    engine::PushService& push = engine::PushNotifications::Get();
    engine::PushInstallation& installation = push.CurrentInstallation();
    const std::pair<const char*, std::string> fields[] = {
        {"lang", Localize::GetLocalizeKey()},
        {"appVersion2", std::to_string(StateIO::GetVersionCode())},
        {"dev", kDev},
    };
    // Each key is removed before it is added, so a value from an earlier registration is replaced.
    for (const auto& [key, value] : fields) {
        installation.Remove(key);
        installation.Add(key, value);
    }
    push.SaveInstallation([](bool) {});
}

void InitPushManager::OnNotificationReceived(const std::string& /*payload*/) {}
