#pragma once

#include "records/SingletonComponent.h"

// Haptic feedback: a click on every move and change, a success pulse on a solved line, after which
// clicks are silent for a second.
class Vibration : public SingletonComponent<Vibration> {
public:
    void ClickVibration();
    void SolveVibration();
    void DelayMethod() { _isVibration = false; }
    bool suppressed() const { return _isVibration; }

private:
    bool _isVibration = false;
};
