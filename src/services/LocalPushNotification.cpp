/*
 * Passes local notifications to the engine's service: a channel is registered under an id, and a
 * scheduled notice names the channel id it goes to. AddSchedule has SetAndroidNotification fill in
 * the notice and send it; AllClear cancels them.
 */
#include "services/LocalPushNotification.h"

#include <chrono>

#include "engine/platform/Clock.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocalTime.h"

void LocalPushNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                            const std::string& description) {
    engine::LocalNotifications::Get().RegisterChannel({cannelId, title, description, kImportanceHigh});
}

void LocalPushNotification::AllClear() { engine::LocalNotifications::Get().CancelAll(); }

// Identifier is not passed on, so it has no effect on the notice that is sent.
void LocalPushNotification::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                        long long elapsedTime, int /*Identifier*/, const std::string& cannelId) {
    SetAndroidNotification(title, message, badgeCount, elapsedTime, cannelId);
}

void LocalPushNotification::SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                                   long long elapsedTime, const std::string& cannelId) {
    engine::PendingNotification notification;
    notification.channel = cannelId;
    notification.title = title;
    notification.text = message;
    notification.smallIcon = kSmallIcon;
    notification.style = kBigTextStyle;
    notification.badge = badgeCount;
    // elapsedTime is a delay in seconds counted from now, not a point in time: 3600 sets the
    // notice for one hour after this call.
    notification.fireTime =
        engine::LocalTime::Format(engine::Clock::Current().Now() + std::chrono::seconds(elapsedTime));
    engine::LocalNotifications::Get().Send(notification);
}
