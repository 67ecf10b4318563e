#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"

namespace engine {

// A channel notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::int32_t importance = 0;

    static void Fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("description", self.description);
        field("importance", self.importance);
    }
};

// One notification to deliver at a local date and time ("YYYY-MM-DD HH:MM:SS").
struct PendingNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::int32_t style = 0;
    std::int32_t badge = 0;
    std::string fireTime;

    static void Fields(auto& self, auto&& field) {
        field("channel", self.channel);
        field("title", self.title);
        field("text", self.text);
        field("smallIcon", self.smallIcon);
        field("style", self.style);
        field("badge", self.badge);
        field("fireTime", self.fireTime);
    }
};

// The device's local-notification service.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Cancels every notification not yet delivered.
    virtual void CancelAll() = 0;
    virtual void Send(const PendingNotification& notification) = 0;
};

// Shows a delivered notification on the desktop; false when no notification service takes it.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual bool Notify(const std::string& title, const std::string& text) = 0;
};

// The desktop's service: the channels and the notifications not yet delivered are one record in the
// preferences store, under kKey. Delivering is a separate run (DeliverDue).
class StoredNotifications final : public LocalNotificationService {
public:
    static constexpr const char* kKey = "KEY_NOTIFICATIONS_PREFS";
    struct Schedule {
        std::string version;
        std::vector<NotificationChannel> channels;
        std::vector<PendingNotification> notifications;

        static void Fields(auto& self, auto&& field) {
            field("version", self.version);
            field("channels", self.channels);
            field("notifications", self.notifications);
        }
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Send(const PendingNotification& notification) override;

    // The stored schedule (empty when none is stored or it cannot be read).
    static Schedule Load();
    // Hands every notification due at now to notifier, or, when it takes none, writes it as one line
    // (title, a tab, text) on out; removes the delivered ones from the store. Returns how many.
    static int DeliverDue(DesktopNotifier& notifier, Clock::TimePoint now, std::ostream& out);

private:
    std::vector<NotificationChannel> m_registered;  // this run's, so a screen's start reads nothing
};

// notify-send (Debian's libnotify-bin), started without a shell; false when it is missing or fails.
class NotifySendNotifier final : public DesktopNotifier {
public:
    bool Notify(const std::string& title, const std::string& text) override;
};

// The installed local-notification service.
class LocalNotifications {
public:
    static void Install(std::shared_ptr<LocalNotificationService> service);
    // The installed service; a StoredNotifications until another is installed.
    static LocalNotificationService& Get();
};

}  // namespace engine
