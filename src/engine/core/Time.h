#pragma once

namespace engine {

// Which clock a timed thing follows.
enum class TimeKind {
    Scaled = 0,    // game time, slowed or sped by the time scale
    Unscaled = 1,  // game time, not scaled
    Real = 2,      // real time since start
};

// The frame clocks. Every frame the caller supplies how long it took; tests supply exact steps.
class Time {
public:
    float deltaTime() const { return m_deltaTime; }
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    double time() const { return m_time; }
    double unscaledTime() const { return m_unscaledTime; }
    double realtimeSinceStartup() const { return m_realtime; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    long frameCount() const { return m_frameCount; }

    double Now(TimeKind kind) const {
        switch (kind) {
            case TimeKind::Scaled: return m_time;
            case TimeKind::Unscaled: return m_unscaledTime;
            case TimeKind::Real: return m_realtime;
        }
        return m_time;
    }
    float Delta(TimeKind kind) const { return kind == TimeKind::Scaled ? m_deltaTime : m_unscaledDeltaTime; }

    // Starts a frame that came gameDelta of game time and realDelta of real time after the last:
    // the clocks move by all of it. What runs each frame is handed frameDelta (no more than
    // gameDelta), so a wait with nothing to do is not play time.
    void Advance(float gameDelta, float realDelta, float frameDelta) {
        m_unscaledDeltaTime = frameDelta < gameDelta ? frameDelta : gameDelta;
        m_deltaTime = m_unscaledDeltaTime * m_timeScale;
        m_unscaledTime += gameDelta;
        m_time += static_cast<double>(gameDelta) * m_timeScale;
        m_realtime += realDelta;
        ++m_frameCount;
    }
    void Advance(float gameDelta, float realDelta) { Advance(gameDelta, realDelta, gameDelta); }

private:
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    double m_time = 0;
    double m_unscaledTime = 0;
    double m_realtime = 0;
    float m_timeScale = 1;
    long m_frameCount = 0;
};

}  // namespace engine
