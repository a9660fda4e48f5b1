#include "app/Forms.h"

#include "age/frmErgebnis.h"
#include "biorhythm/frmBio.h"
#include "calendar/Kalender.h"
#include "clock/frmClock.h"
#include "options/Opti.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace Forms {
namespace {

// A window made and loaded on first use. The window is registered before its load step runs, so
// that the load step (and whatever it touches) finds it.
template <class F>
class Lazy {
public:
    F& Get() {
        if (!form_) {
            form_ = std::make_unique<F>();
            form_->Load();
        }
        return *form_;
    }
    bool Loaded() const { return form_ != nullptr; }
    void Unload() { form_.reset(); }
    std::unique_ptr<F> Release() { return std::move(form_); }

private:
    std::unique_ptr<F> form_;
};

// Never destroyed by the exit handlers: the windows go with UnloadAll while the application
// still exists, and a program that Qt ends abruptly (its display gone) must not tear down
// widgets after their application.
Lazy<frmClock>& clock = *new Lazy<frmClock>;
Lazy<Opti>& options = *new Lazy<Opti>;
Lazy<Kalender>& calendar = *new Lazy<Kalender>;
Lazy<frmErgebnis>& ageCalc = *new Lazy<frmErgebnis>;
Lazy<frmBio>& bio = *new Lazy<frmBio>;

}  // namespace

frmClock& Clock() { return clock.Get(); }
Opti& Options() { return options.Get(); }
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
    options.Unload();
}

}  // namespace Forms
