#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

// Shows a delivered notification on the desktop; false when no notification service takes it (the
// notification is then kept for the game to show).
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
        // Due but never shown (no notification service took them), for the game's next start.
        std::vector<PendingNotification> missed;

        static void Fields(auto& self, auto&& field) {
            field("version", self.version);
            field("channels", self.channels);
            field("notifications", self.notifications);
            field("missed", self.missed);
        }
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Send(const PendingNotification& notification) override;

    // The stored schedule (empty when none is stored or it cannot be read).
    static Schedule Load();
    // Delivers what is due at now as one notification: the latest due (the earlier ones it stands
    // for are dropped with it). When the notifier takes it, they leave the store and 1 is returned;
    // when it does not (no notification service), it is written as one line (title, a tab, text) on
    // out, kept for the game's next start, and 0 is returned. Nothing is delivered, and -1 returned,
    // when their removal cannot be stored first (it would be delivered again every hour).
    static int DeliverDue(DesktopNotifier& notifier, Clock::TimePoint now, std::ostream& out);
    // What the game shows at its start: the latest notification that fell due without being shown
    // (due by now, or missed); every one of them leaves the store.
    static std::optional<PendingNotification> TakeMissed(Clock::TimePoint now);

private:
    std::vector<NotificationChannel> m_registered;  // this run's, so a screen's start reads nothing
};

// notify-send (Debian's libnotify-bin), started without a shell; false when it is missing or fails.
// The notification carries the app's icon and, where the service offers actions, opens the game
// when clicked: it waits for the click (or the close) and then runs open (a program and its
// arguments) in a session of its own, through systemd-run where there is one so that the end of a
// timer's run does not end the game.
class NotifySendNotifier final : public DesktopNotifier {
public:
    NotifySendNotifier(std::string icon, std::vector<std::string> open);
    bool Notify(const std::string& title, const std::string& text) override;

private:
    std::string m_icon;
    std::vector<std::string> m_open;
};

// The installed local-notification service.
class LocalNotifications {
public:
    static void Install(std::shared_ptr<LocalNotificationService> service);
    // The installed service; a StoredNotifications until another is installed.
    static LocalNotificationService& Get();
};

}  // namespace engine
