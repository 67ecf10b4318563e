#pragma once

#include <memory>
#include <string>

#include "engine/fsm/StateMachine.h"
#include "engine/platform/Clock.h"
#include "records/TypedWrappers.h"

class NowPointTextController;
class ChangePointTextController;
class ToastController;
namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::fsm {
class ParameterContainer;
}  // namespace engine::fsm

// The points bonuses. On entering it loads the date of the last bonus; every frame while its state
// is active it grants what is due (a welcome-back bonus after a week or more away, else a daily bonus
// on a new local day), shows the floating gain, the toast and the new points, and follows
// _SaveProgressState. The bonus date is stored as soon as a bonus is granted.
class ChangePointStatus : public engine::fsm::StateBehaviour {
public:
    // The date of the last daily or welcome-back bonus (or of the first visit).
    struct DailyBonus {
        std::string version;
        std::string dateTime;  // a local date at midnight, "YYYY-MM-DD 00:00:00"

        static void Fields(auto& self, auto&& field) {
            field("version", self.version);
            field("dateTime", self.dateTime);
        }
    };

    ChangePointStatus();

    // Adds a gain to the points, never above CO::MAX_POINT.
    static void AddGain(ProgressData& progress, int gain);
    // The welcome-back bonus for a time away, measured on the wall clock between two local dates:
    // 60 after four weeks, 45 after three, 30 after two, 15 after one, else 0.
    static int WelcomeBackBonus(long long secondsAway);
    // Seconds from one local date-time to another on the wall clock (whole days count 86400 each,
    // whatever daylight saving does in between).
    static long long WallClockSeconds(engine::Clock::TimePoint from, engine::Clock::TimePoint to);

    FlexibleProgressData _ProgressData;
    engine::GameObject* _NowPointTextObject = nullptr;
    engine::GameObject* _ChangePointTextObject = nullptr;
    engine::GameObject* _ToastImageObject = nullptr;
    engine::GameObject* _TouchObject = nullptr;
    std::shared_ptr<engine::AudioClip> _SePointUp;
    engine::AudioSource* _AudioSource = nullptr;
    engine::fsm::StateLink _SaveProgressState;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
    void OnStateUpdate() override;

private:
    // The stored bonus date; on a first visit (or when the stored date cannot be read) today,
    // stored, so that day grants nothing.
    engine::Clock::TimePoint LoadBeforeDate();
    void SaveDate(engine::Clock::TimePoint nowDate);
    int GetWelcomeBackBonus();
    bool IsDailyBonus();
    // Shows and records a gain: the floating text, the points, the toast of textKey, the sound.
    void Grant(ProgressData& progress, int gain, const std::string& textKey);

    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    NowPointTextController* _NowPointText = nullptr;
    ChangePointTextController* _changePointTextController = nullptr;
    ToastController* _toastController = nullptr;
    engine::Clock::TimePoint _beforeDate;
    engine::Clock::TimePoint m_checkedDay{};  // the local day last checked
};
