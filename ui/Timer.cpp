#include "ui/Timer.h"

#include <QTimer>

namespace kit {
namespace {
bool manualMode = false;
}  // namespace

void Timer::SetManual(bool manual) { manualMode = manual; }

Timer::Timer(std::string name, int intervalMs, bool enabled)
    : name_(std::move(name)), interval_(intervalMs), enabled_(enabled), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fire(); });
    Apply();
}

Timer::~Timer() = default;

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Apply();
}

void Timer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Apply();
}

void Timer::Apply() {
    if (enabled_ && interval_ > 0 && !manualMode) timer_->start(interval_);
    else timer_->stop();
}

void Timer::Fire() {
    if (Tick) Tick();
}

}  // namespace kit
