#include "engine/platform/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/PreferencesStore.h"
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

// Whether a notification is due at now (one whose fire time cannot be read is due rather than kept
// for ever), and its fire time for ordering.
std::optional<Clock::TimePoint> DueAt(const PendingNotification& notification, Clock::TimePoint now) {
    const auto due = LocalTime::Parse(notification.fireTime);
    if (due && *due > now) {
        return std::nullopt;
    }
    return due.value_or(now);
}

bool Same(const PendingNotification& a, const PendingNotification& b) {
    return a.channel == b.channel && a.title == b.title && a.text == b.text && a.fireTime == b.fireTime;
}

// The latest of notifications due at now, when any is.
std::optional<PendingNotification> LatestDue(const std::vector<PendingNotification>& notifications, Clock::TimePoint now) {
    std::optional<PendingNotification> latest;
    std::optional<Clock::TimePoint> latestAt;
    for (const PendingNotification& notification : notifications) {
        const auto at = DueAt(notification, now);
        if (at && (!latestAt || *at >= *latestAt)) {
            latest = notification;
            latestAt = at;
        }
    }
    return latest;
}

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
        // What fell due unseen stays for the game to show.
        const Clock::TimePoint now = Clock::Current().Now();
        for (const PendingNotification& notification : schedule.notifications) {
            if (DueAt(notification, now)) {
                schedule.missed.push_back(notification);
            }
        }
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
    std::vector<PendingNotification> due;
    for (const PendingNotification& notification : schedule.notifications) {
        if (DueAt(notification, now)) {
            due.push_back(notification);
        }
    }
    if (due.empty()) {
        return 0;
    }
    const PendingNotification latest = *LatestDue(due, now);
    const auto wasDue = [&](const PendingNotification& n) {
        return std::any_of(due.begin(), due.end(), [&](const PendingNotification& d) { return Same(n, d); });
    };
    // The removal is stored first, in one write: a reminder whose delivery cannot be recorded (a
    // read-only store) is not delivered, or it would come again every hour.
    std::erase_if(schedule.notifications, wasDue);
    try {
        Store(schedule);
    } catch (const PreferencesStoreError& error) {
        Log::Error(std::string("reminders: the delivery cannot be recorded (") + error.what() + "); none is shown");
        return -1;
    }
    const bool shown = notifier.Notify(latest.title, latest.text);
    // The schedule as it is now (the game may have planned others while the notification showed):
    // a shown reminder stands for every one missed before it; one not shown is kept for the game.
    Schedule after = Load();
    if (shown) {
        if (after.missed.empty()) {
            return 1;
        }
        after.missed.clear();
    } else {
        out << latest.title << '\t' << latest.text << '\n';
        std::erase_if(after.missed, wasDue);
        after.missed.insert(after.missed.end(), due.begin(), due.end());
    }
    try {
        Store(after);
    } catch (const PreferencesStoreError& error) {
        Log::Error(std::string("reminders: the missed reminders cannot be stored (") + error.what() + ")");
    }
    return shown ? 1 : 0;
}

std::optional<PendingNotification> StoredNotifications::TakeMissed(Clock::TimePoint now) {
    Schedule schedule = Load();
    std::vector<PendingNotification> candidates = schedule.missed;
    for (const PendingNotification& notification : schedule.notifications) {
        if (DueAt(notification, now)) {
            candidates.push_back(notification);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    const std::optional<PendingNotification> latest = LatestDue(candidates, now);
    schedule.missed.clear();
    std::erase_if(schedule.notifications, [&](const PendingNotification& n) { return DueAt(n, now).has_value(); });
    Store(schedule);
    return latest;
}

NotifySendNotifier::NotifySendNotifier(std::string icon, std::vector<std::string> open)
    : m_icon(std::move(icon)), m_open(std::move(open)) {}

namespace {

#ifndef __EMSCRIPTEN__
// Runs a program without a shell and returns its exit status and what it wrote on its output; -1
// when it cannot be started.
int RunProgram(std::vector<std::string> arguments, std::string* output) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output != nullptr && pipe(pipeFds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    }
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeFds[1] >= 0) {
        close(pipeFds[1]);
    }
    if (pipeFds[0] >= 0) {
        char buffer[256];
        ssize_t got = 0;
        while (started == 0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            output->append(buffer, static_cast<std::size_t>(got));
        }
        close(pipeFds[0]);
    }
    if (started != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

}  // namespace

bool NotifySendNotifier::Notify(const std::string& title, const std::string& text) {
#ifdef __EMSCRIPTEN__
    // A page starts no programs: its reminders are kept, not delivered.
    (void)title;
    (void)text;
    return false;
#else
    // A service without actions shows it plainly, and notify-send ends at once; one with them is
    // waited on for the click, ten minutes at most (a notification kept in a tray is never closed).
    std::vector<std::string> command = {"timeout", "600", "notify-send", "--app-name=Kenmora", "--action=default=Kenmora"};
    if (!m_icon.empty()) {
        command.push_back("--icon=" + m_icon);
    }
    command.insert(command.end(), {"--", title, text});  // a title that starts with "-" is not read as an option
    std::string answer;
    const int status = RunProgram(command, &answer);
    constexpr int kTimedOut = 124;  // timeout(1): shown, and not clicked in time
    if (status != 0 && status != kTimedOut) {
        return false;
    }
    if (answer.rfind("default", 0) == 0 && !m_open.empty()) {
        std::vector<std::string> detached = {"systemd-run", "--user", "--quiet", "--collect", "--"};
        detached.insert(detached.end(), m_open.begin(), m_open.end());
        if (RunProgram(detached, nullptr) != 0) {
            std::vector<std::string> plain = {"setsid", "--fork"};
            plain.insert(plain.end(), m_open.begin(), m_open.end());
            RunProgram(plain, nullptr);
        }
    }
    return true;
#endif
}

}  // namespace engine
