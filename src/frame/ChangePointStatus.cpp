#include "frame/ChangePointStatus.h"

#include <chrono>

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/StoredRecords.h"
#include "engine/ui/Canvas.h"
#include "frame/ChangePointTextController.h"
#include "frame/NowPointTextController.h"
#include "records/Parameters.h"
#include "frame/ToastController.h"
#include "shell/Localize.h"

namespace {

engine::Clock::TimePoint Today() { return engine::LocalTime::LocalMidnight(engine::Clock::Current().Now()); }

std::string WithAmount(const std::string& key, int amount) { return Localize::GetFormatted(key, std::to_string(amount)); }

}  // namespace

ChangePointStatus::ChangePointStatus() : _ProgressData(std::make_shared<ProgressData>()) {}

void ChangePointStatus::AddGain(ProgressData& progress, int gain) {
    progress.points += gain;
    if (CO::MAX_POINT < progress.points) {
        progress.points = CO::MAX_POINT;
    }
}

int ChangePointStatus::WelcomeBackBonus(long long secondsAway) {
    if (secondsAway >= CO::WELCOME_BACK_INTERVAL_SEC4) return CO::WELCOME_BACK_BONUS_POINT4;
    if (secondsAway >= CO::WELCOME_BACK_INTERVAL_SEC3) return CO::WELCOME_BACK_BONUS_POINT3;
    if (secondsAway >= CO::WELCOME_BACK_INTERVAL_SEC2) return CO::WELCOME_BACK_BONUS_POINT2;
    if (secondsAway >= CO::WELCOME_BACK_INTERVAL_SEC1) return CO::WELCOME_BACK_BONUS_POINT1;
    return 0;
}

long long ChangePointStatus::WallClockSeconds(engine::Clock::TimePoint from, engine::Clock::TimePoint to) {
    auto wall = [](engine::Clock::TimePoint time) {
        const std::tm local = engine::LocalTime::ToLocal(time);
        const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                               std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                               std::chrono::day(static_cast<unsigned>(local.tm_mday))};
        const long long days = std::chrono::sys_days(date).time_since_epoch().count();
        return days * CO::TIME_SCALE + local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    };
    return wall(to) - wall(from);
}

void ChangePointStatus::OnStateAwake() {
    _parameterContainer = &engine::fsm::ParameterContainer::Scene();
    _NowPointText = &engine::RequiredComponent<NowPointTextController>(_NowPointTextObject,
                                                                       "ChangePointStatus._NowPointTextObject");
    _changePointTextController = &engine::RequiredComponent<ChangePointTextController>(
        _ChangePointTextObject, "ChangePointStatus._ChangePointTextObject");
    _toastController =
        &engine::RequiredComponent<ToastController>(_ToastImageObject, "ChangePointStatus._ToastImageObject");
    engine::Required(_TouchObject, "ChangePointStatus._TouchObject");
}

void ChangePointStatus::OnStateBegin() {
    _beforeDate = LoadBeforeDate();
    m_checkedDay = {};
    // The bonuses due now are granted on entering too, so a state the graph leaves at once still
    // grants them.
    OnStateUpdate();
}

engine::Clock::TimePoint ChangePointStatus::LoadBeforeDate() {
    const engine::Clock::TimePoint today = Today();
    // Read strictly: a date of the wrong type is one damaged record, set aside and told once.
    if (const auto stored = engine::StoredRecords::Load<DailyBonus>(CO::KEY_DAILYBONUS_PREFS, engine::json::Mode::Strict)) {
        if (const auto date = engine::LocalTime::Parse(stored->dateTime)) {
            // A date beyond tomorrow comes from a clock once set far ahead: it would hold back every
            // bonus until that day. Tomorrow itself is a time zone moved across the date line.
            if (WallClockSeconds(today, *date) <= CO::TIME_SCALE) {
                return *date;
            }
            engine::Log::Error("points: the last bonus is dated " + engine::Log::Quoted(stored->dateTime) +
                               ", after tomorrow; it is dated today instead");
        } else {
            // A date that cannot be read is a damaged record: kept aside, and this counts as a first visit.
            engine::StoredRecords::SetAside(CO::KEY_DAILYBONUS_PREFS, "dateTime is not a date");
        }
    }
    SaveDate(today);
    return today;
}

void ChangePointStatus::SaveDate(engine::Clock::TimePoint nowDate) {
    DailyBonus record;
    record.dateTime = engine::LocalTime::Format(nowDate);
    engine::StoredRecords::Save(CO::KEY_DAILYBONUS_PREFS, record);
}

int ChangePointStatus::GetWelcomeBackBonus() { return WelcomeBackBonus(WallClockSeconds(_beforeDate, Today())); }

bool ChangePointStatus::IsDailyBonus() {
    const engine::Clock::TimePoint today = Today();
    // Only a day after the last bonus counts: a clock set back (or a time zone moved back across
    // the date line) grants nothing and keeps the stored date, so moving it to and fro grants once.
    if (WallClockSeconds(_beforeDate, today) <= 0) {
        return false;
    }
    SaveDate(today);
    _beforeDate = today;
    return true;
}

void ChangePointStatus::Grant(ProgressData& progress, int gain, const std::string& textKey) {
    const engine::Vec2 at = engine::WorldPosition(*_TouchObject);
    _changePointTextController->AnimeChangePoint({at.x, at.y, 0}, gain);
    AddGain(progress, gain);
    _parameterContainer->Set(Param::ProgressData, _ProgressData.Value());
    _toastController->Toast(WithAmount(textKey, gain));
    if (_AudioSource != nullptr && _SePointUp) {
        _AudioSource->PlayOneShot(_SePointUp);
    }
    _NowPointText->SetPoint(progress.points);
}

void ChangePointStatus::OnStateUpdate() {
    // Nothing falls due until the local day changes, so a day already checked costs one clock read.
    const engine::Clock::TimePoint today = Today();
    if (today == m_checkedDay) {
        return;
    }
    m_checkedDay = today;
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    // The bonus date and the points it brought are stored in one write: a stop between two writes
    // would keep the date and lose the points.
    engine::StoredRecords::Together oneWrite;
    if (const int bonus = GetWelcomeBackBonus(); bonus > 0) {
        Grant(*progress, bonus, "MSG_WELCOME_BACK_BONUS_POINT_TEXT");
        _beforeDate = today;
        SaveDate(today);
        ProgressData::SaveProgressData(*progress);
        engine::AnalyticsService::LogEvent("welcome_back_bonus", "point", bonus);
        Transition(_SaveProgressState);
        return;
    }
    if (IsDailyBonus()) {
        Grant(*progress, CO::GET_DAILY_BONUS_POINT, "MSG_DAILY_BONUS_POINT_TEXT");
        ProgressData::SaveProgressData(*progress);
        Transition(_SaveProgressState);
    }
}
