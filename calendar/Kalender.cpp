#include "calendar/Kalender.h"

#include "app/Forms.h"
#include "clock/frmClock.h"
#include "settings/Commands.h"
#include "settings/TextNumber.h"

Kalender::Kalender()
    : kit::Form("Kalender", Kind::Companion, kit::ScaleMode::Twips, kit::Rgb(0, 0, 128)), Text1(*this, "Text1") {
    SetAccessibleName("Kalender");
    Text1.Move(120, 660, 3075, 315);
    Text1.SetAlignment(kit::Alignment::Center);
    Text1.SetFont({"Arial", 8.25, true, false});
    Text1.SetForeColor(kit::colours::LightGrey);
    // Closed by the window manager: as if the clock's calendar button were pressed.
    QueryClose = [] { Forms::Clock().Command3_Click(); };
}

void Kalender::Collapse() {
    SetHeight(kCompactHeight);
    RangeFrameShown = false;
}

void Kalender::FocusNote() { Text1.SetFocus(); }

void Kalender::Load() {
    Move(Left(), Top(), 3420, kCompactHeight);
    const std::string startday = Commands::ReadIni("Kalender", "Startday", Commands::IniFile);
    if (startday.empty()) {
        WeekStart = 1;
    } else if (const auto n = text::TextToInt16(startday)) {
        WeekStart = *n;
    }
}
