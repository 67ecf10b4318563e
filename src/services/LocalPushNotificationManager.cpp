/*
 * Plans the come-back notifications when the app is paused and withdraws them when it resumes.
 * Awake registers the channel and looks up the scene's ParameterContainer; OnApplicationPause then
 * reads the progress from it, clears the old plan and, if crests are left to complete, hands five
 * reminders to LocalPushNotification. The channel is registered first because the reminders are
 * sent on kChannelId.
 */
#include "services/LocalPushNotificationManager.h"

#include <string>

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fsm/ParameterContainer.h"
#include "records/Parameters.h"
#include "services/LocalPushNotification.h"
#include "shell/Localize.h"

void LocalPushNotificationManager::Awake() {
    LocalPushNotification::RegisterChannel(kChannelId, "kenmora", "kenmora");
    if (engine::GameObject* holder = gameObject().scene()->Find("ParameterContainer")) {
        _parameterContainer = holder->GetComponent<engine::fsm::ParameterContainer>();
    }
}

void LocalPushNotificationManager::OnApplicationPause(bool pauseStatus) {
    if (_parameterContainer == nullptr || !_parameterContainer->Has(Param::ProgressData)) {
        engine::Log::Error("reminders: the scene holds no progress; none are planned");
        LocalPushNotification::AllClear();
        return;
    }
    const auto progress = _parameterContainer->Get(Param::ProgressData);
    // A missing record counts as 0 of 0, so the equality test below treats it like finished
    // progress and plans nothing; 3 of 10 goes on to schedule.
    const long long complete = progress ? progress->Count(KamonState::Complete) : 0;
    const long long all = progress ? static_cast<long long>(progress->kamonDatas.size()) : 0;
    // Cleared on pause as well as on resume, so a second pause replaces the five reminders instead
    // of adding five more.
    LocalPushNotification::AllClear();
    if (complete == all || !pauseStatus) {
        return;
    }
    struct Reminder {
        std::string title;
        std::string text;
        long long delay;
    };
    const std::string text = Localize::Get("MSG_WELCOME_BACK_BONUS_POINT_NOTICE_TEXT");
    auto bonus = [](int points) {
        return Localize::GetFormatted("MSG_WELCOME_BACK_BONUS_POINT_NOTICE_TITLE", std::to_string(points));
    };
    const Reminder reminders[] = {
        {Localize::Get("MSG_DAY3_NOTICE_TITLE"), Localize::Get("MSG_DAY3_NOTICE_TEXT"), CO::DAY3_INTERVAL_SEC},
        {bonus(CO::WELCOME_BACK_BONUS_POINT1), text, CO::WELCOME_BACK_INTERVAL_SEC1},
        {bonus(CO::WELCOME_BACK_BONUS_POINT2), text, CO::WELCOME_BACK_INTERVAL_SEC2},
        {bonus(CO::WELCOME_BACK_BONUS_POINT3), text, CO::WELCOME_BACK_INTERVAL_SEC3},
        {bonus(CO::WELCOME_BACK_BONUS_POINT4), text, CO::WELCOME_BACK_INTERVAL_SEC4},
    };
    // The counter runs on across pauses: the first plan takes identifiers 1 to 5, the next 6 to
    // 10.
    for (const Reminder& reminder : reminders) {
        LocalPushNotification::AddSchedule(reminder.title, reminder.text, 1, reminder.delay, _iosIdentifier++, kChannelId);
    }
}
