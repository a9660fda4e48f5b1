#pragma once
// A window's timer: fires its Tick every Interval milliseconds while enabled, on the one
// user-interface thread, one tick at a time.
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace kit {

class Timer {
public:
    Timer(std::string name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int Interval() const { return interval_; }
    void SetInterval(int ms);

    // Runs one tick now, as the timer would (tests drive time this way instead of waiting).
    void Fire();

    std::function<void()> Tick;

    // In manual mode no timer runs by itself: tests fire them. Applies to timers made afterwards
    // and to every change of a timer's state.
    static void SetManual(bool manual);

private:
    void Apply();
    std::string name_;
    int interval_;
    bool enabled_;
    std::unique_ptr<QTimer> timer_;
};

}  // namespace kit
