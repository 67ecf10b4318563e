#pragma once

#include <string>

// The app's entry to the device's local notifications.
class LocalPushNotification {
public:
    static constexpr int kImportanceHigh = 4;
    static constexpr int kBigTextStyle = 2;
    static constexpr const char* kSmallIcon = "ic_launcher_push_small";

    // Registers one channel of high importance; every other option at the service's default.
    static void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description);
    // Cancels every notification of the app not yet delivered.
    static void AllClear();
    // Schedules one notification elapsedTime seconds from now. The identifier serves platforms that
    // need one; this one (like Android) drops it.
    static void AddSchedule(const std::string& title, const std::string& message, int badgeCount, long long elapsedTime,
                            int Identifier, const std::string& cannelId);
    // Sends one notification on cannelId: the big-text style, the small icon, fire time the local now
    // plus elapsedTime seconds, number badgeCount.
    static void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                       long long elapsedTime, const std::string& cannelId);
};
