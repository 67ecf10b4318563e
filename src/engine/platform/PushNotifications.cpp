/*
 * Keeps the installed push backend and implements the one that stores its record locally. The
 * record is loaded on first use and then shared by reference, so callers edit it in place and
 * SaveInstallation writes it out. Saving and the registration answer are both posted to the engine
 * rather than done in the call.
 */
#include "engine/platform/PushNotifications.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/Engine.h"
#include "engine/platform/StoredRecords.h"

namespace engine {

namespace {
std::shared_ptr<PushService>& Installed() {
    static std::shared_ptr<PushService> service = std::make_shared<StoredPush>();
    return service;
}

std::string RandomId() {
    std::random_device device;
    std::mt19937_64 random(device());
    // Two 64-bit numbers at 16 hex digits each make 32 characters, plus the terminator.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return text;
}
}  // namespace

void PushInstallation::Remove(const std::string& key) {
    std::erase_if(fields, [&](const Field& f) { return f.key == key; });
}

// Does not look for an existing key, and Get returns the first match: to replace a value, call
// Remove, which drops every duplicate, then Add.
void PushInstallation::Add(const std::string& key, std::string value) { fields.push_back({key, std::move(value)}); }

std::optional<std::string> PushInstallation::Get(const std::string& key) const {
    for (const Field& f : fields) {
        if (f.key == key) {
            return f.value;
        }
    }
    return std::nullopt;
}

void PushNotifications::Install(std::shared_ptr<PushService> service) {
    Installed() = service ? std::move(service) : std::make_shared<StoredPush>();
}

PushService& PushNotifications::Get() { return *Installed(); }

PushInstallation& StoredPush::CurrentInstallation() {
    if (!m_installation) {
        m_installation = StoredRecords::Load<PushInstallation>(kKey).value_or(PushInstallation{});
        if (m_installation->installationId.empty()) {
            // The new id exists only in memory until SaveInstallation runs.
            m_installation->installationId = RandomId();
        }
    }
    return *m_installation;
}

void StoredPush::SaveInstallation(std::function<void(bool)> done) {
    PushInstallation& installation = CurrentInstallation();
    // The task refers to the live record, so edits made before it runs are saved too; this object
    // must still exist then.
    Engine::Current().Post([this, &installation, done = std::move(done)] {
        StoredRecords::Save(kKey, installation);
        if (done) done(true);
    });
}

void StoredPush::Register() {
    if (m_registered) {
        return;
    }
    // Set before posting, so a second call made before the task runs does not announce
    // registration twice.
    m_registered = true;
    Engine::Current().Post([this] {
        CurrentInstallation();
        onRegistration.Invoke(std::nullopt);
    });
}

}  // namespace engine
