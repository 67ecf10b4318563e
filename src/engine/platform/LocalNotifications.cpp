/*
 * Keeps channels and pending notifications as one stored record and later hands the due ones to a
 * desktop notifier. Changes are made by loading the whole record, altering it and storing it
 * again. DeliverDue is static and works on the record directly, so it needs no installed service.
 * Where the notifier returns false, the notification is written to the output stream and still
 * counts as delivered.
 */
#include "engine/platform/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <ostream>

#include "engine/platform/LocalTime.h"
#include "engine/platform/StoredRecords.h"

// POSIX leaves declaring this to the program; it passes this process's environment on to
// notify-send.
extern char** environ;

namespace engine {

namespace {
std::shared_ptr<LocalNotificationService>& Installed() {
    static std::shared_ptr<LocalNotificationService> service = std::make_shared<StoredNotifications>();
    return service;
}

void Store(StoredNotifications::Schedule& schedule) { StoredRecords::Save(StoredNotifications::kKey, schedule); }
}  // namespace

void LocalNotifications::Install(std::shared_ptr<LocalNotificationService> service) {
    // Null brings back a stored service, so Get() has an object to return.
    Installed() = service ? std::move(service) : std::make_shared<StoredNotifications>();
}

LocalNotificationService& LocalNotifications::Get() { return *Installed(); }

StoredNotifications::Schedule StoredNotifications::Load() {
    return StoredRecords::Load<Schedule>(kKey).value_or(Schedule{});
}

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
    const auto same = [&](const NotificationChannel& c) {
        // All four fields count: a channel with a known id but a new name is stored in place of
        // the old one.
        return c.id == channel.id && c.name == channel.name && c.description == channel.description &&
               c.importance == channel.importance;
    };
    if (std::any_of(m_registered.begin(), m_registered.end(), same)) {
        return;  // registered already this run
    }
    m_registered.push_back(channel);
    Schedule schedule = Load();
    if (std::any_of(schedule.channels.begin(), schedule.channels.end(), same)) {
        return;  // registered already by an earlier run
    }
    std::erase_if(schedule.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    schedule.channels.push_back(channel);
    Store(schedule);
}

void StoredNotifications::CancelAll() {
    Schedule schedule = Load();
    if (!schedule.notifications.empty()) {
        schedule.notifications.clear();
        Store(schedule);
    }
}

void StoredNotifications::Send(const PendingNotification& notification) {
    Schedule schedule = Load();
    schedule.notifications.push_back(notification);
    Store(schedule);
}

int StoredNotifications::DeliverDue(DesktopNotifier& notifier, Clock::TimePoint now, std::ostream& out) {
    Schedule schedule = Load();
    int delivered = 0;
    std::vector<PendingNotification> left;
    for (const PendingNotification& notification : schedule.notifications) {
        const auto due = LocalTime::Parse(notification.fireTime);
        // A fire time that cannot be read is delivered now rather than kept for ever.
        if (due && *due > now) {
            // Only a time after now waits: at 12:00:00 a fire time of 12:00:00 is delivered and
            // one of 12:00:01 is kept.
            left.push_back(notification);
            continue;
        }
        if (!notifier.Notify(notification.title, notification.text)) {
            out << notification.title << '\t' << notification.text << '\n';
        }
        ++delivered;
    }
    if (delivered > 0) {
        schedule.notifications = std::move(left);
        Store(schedule);
    }
    return delivered;
}

bool NotifySendNotifier::Notify(const std::string& title, const std::string& text) {
#ifdef __EMSCRIPTEN__
    // A page starts no programs: its reminders are kept, not delivered.
    (void)title;
    (void)text;
    return false;
#else
    std::string app = "--app-name=Kenmora";
    std::string program = "notify-send";
    std::string separator = "--";  // a title that starts with "-" is not read as an option
    // The argument array takes pointers to writable characters, so the const strings are copied;
    // the copies must live until the spawn returns.
    std::string t = title, m = text;
    char* argv[] = {program.data(), app.data(), separator.data(), t.data(), m.data(), nullptr};
    pid_t child = 0;
    // The spawn returns an error number, not -1, so a nonzero result means nothing was started.
    if (posix_spawnp(&child, "notify-send", nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    int status = 0;
    // Blocks until notify-send ends, and reaps it so that no zombie process is left.
    if (waitpid(child, &status, 0) != child) {
        return false;
    }
    // A child ended by a signal has no exit status, so WIFEXITED is asked first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

}  // namespace engine
