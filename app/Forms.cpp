// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Forms.h"

#include "age/frmErgebnis.h"
#include "app/AppModul.h"
#include "biorhythm/frmBio.h"
#include "calendar/Kalender.h"
#include "clock/frmClock.h"
#include "options/Opti.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace Forms {
namespace {

// A window made and loaded on first use. The window is registered, and wired to the others,
// before its load step runs, so that the load step (and whatever it touches) finds it.
template <class F>
class Lazy {
public:
    explicit Lazy(void (*wire)(F&)) : wire_(wire) {}
    F& Get() {
        if (!form_) {
            form_ = std::make_unique<F>();
            wire_(*form_);
            form_->Load();
        }
        return *form_;
    }
    bool Loaded() const { return form_ != nullptr; }
    void Unload() { form_.reset(); }
    std::unique_ptr<F> Release() { return std::move(form_); }

private:
    void (*wire_)(F&);
    std::unique_ptr<F> form_;
};

// What a window asks of another and what it tells: calls run from the clock to its companions
// and from the age calculator to the chart; what a companion has to tell, it raises as an event,
// and the handlers here pass it on. A companion closed by the window manager (it has no close box
// of its own) counts as a press on the clock's button for it, so that the flag and the menu tick
// follow.
void WireClock(frmClock& c) {
    c.Options = []() -> Opti& { return Options(); };
    c.Calendar = []() -> Kalender& { return Calendar(); };
    c.AgeCalc = []() -> frmErgebnis& { return AgeCalc(); };
    c.LoadedAgeCalc = []() -> frmErgebnis* { return AgeCalcLoaded() ? &AgeCalc() : nullptr; };
    c.ReminderDue = [](const platform::Notification& n) { AppModul::Remind(n); };
    c.QueryClose = [] { AppModul::Shutdown(); };
}

void WireOptions(Opti& o) {
    o.AlarmTimeSet = [] { Clock().ArmAlarm(); };
    o.StopwatchStarted = [] { Clock().ShowStopwatch(); };
    o.StopwatchStopped = [] { Clock().StopStopwatch(); };
    o.StopwatchReset = [] { Clock().HideStopwatch(); };
    o.QueryClose = [] { Clock().Command1_Click(); };
}

void WireCalendar(Kalender& k) {
    k.QueryClose = [] { Clock().Command3_Click(); };
}

void WireAgeCalc(frmErgebnis& a) {
    a.Bio = []() -> frmBio& { return Bio(); };
    a.QueryClose = [] { Clock().Command2_Click(); };
}

void WireBio(frmBio& b) {
    b.Closed = [] {
        if (AgeCalcLoaded()) AgeCalc().BioClosed();
        UnloadBio();
    };
}

// Never destroyed by the exit handlers: the windows go with UnloadAll while the application
// still exists, and a program that Qt ends abruptly (its display gone) must not tear down
// widgets after their application.
Lazy<frmClock>& clock = *new Lazy<frmClock>(WireClock);
Lazy<Opti>& opti = *new Lazy<Opti>(WireOptions);
Lazy<Kalender>& calendar = *new Lazy<Kalender>(WireCalendar);
Lazy<frmErgebnis>& ageCalc = *new Lazy<frmErgebnis>(WireAgeCalc);
Lazy<frmBio>& bio = *new Lazy<frmBio>(WireBio);

}  // namespace

frmClock& Clock() { return clock.Get(); }
Opti& Options() { return opti.Get(); }
Kalender& Calendar() { return calendar.Get(); }
frmErgebnis& AgeCalc() { return ageCalc.Get(); }
frmBio& Bio() { return bio.Get(); }

bool AgeCalcLoaded() { return ageCalc.Loaded(); }
bool BioLoaded() { return bio.Loaded(); }
void UnloadBio() {
    // Out of the registry at once, so that the next touch loads a new window; destroyed once the
    // event that closes it (a click on its own button) has been handled.
    std::shared_ptr<frmBio> gone = bio.Release();
    if (gone) gone->Hide();
    QTimer::singleShot(0, QCoreApplication::instance(), [gone] {});
}

void UnloadAll() {
    bio.Unload();
    ageCalc.Unload();
    calendar.Unload();
    clock.Unload();
    opti.Unload();
}

}  // namespace Forms
