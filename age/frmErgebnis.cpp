#include "age/frmErgebnis.h"

#include "app/Forms.h"
#include "app/SettingsLayout.h"
#include "clock/frmClock.h"

namespace {
constexpr kit::Colour Green = kit::Rgb(0, 255, 0);

void StyleBirthBox(kit::TextBox& box) {
    box.SetAlignment(kit::Alignment::Center);
    box.SetBackColor(kit::colours::Black);
    box.SetForeColor(Green);
    box.SetFont({"Arial", 11.25, true, false});
}
}  // namespace

frmErgebnis::frmErgebnis()
    : kit::Form("frmErgebnis", Kind::Companion, kit::ScaleMode::Twips, kit::Rgb(128, 0, 0)),
      Combo1(*this, "Combo1", kit::ComboBox::Style::Editable, std::string(AppModul::kNamePlaceholder)),
      Command1(*this, "Command1", "Speichern"),
      Text1(*this, "Text1", "07"),
      Text2(*this, "Text2", "10"),
      Text3(*this, "Text3", "1967"),
      Text4(*this, "Text4", "00"),
      Text5(*this, "Text5", "00"),
      Command2(*this, "Command2", "B I O R H Y T H M U S") {
    SetAccessibleName("Altersberechnung");
    Move(0, 0, 3390, 4365);
    Combo1.Move(120, 120, 2205, 315);
    Combo1.SetBackColor(kit::colours::Black);
    Combo1.SetForeColor(Green);
    Combo1.SetFont({"MS Sans Serif", 8.25, true, false});
    Command1.Move(2355, 135, 915, 315);
    Text1.Move(135, 735, 495, 390);
    Text2.Move(735, 735, 510, 390);
    Text3.Move(1335, 735, 735, 390);
    Text4.Move(2175, 735, 495, 390);
    Text5.Move(2775, 735, 495, 390);
    for (kit::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) StyleBirthBox(*box);
    Command2.Move(120, 3900, 3135, 375);
    Command2.SetFont({"MS Sans Serif", 9.75, false, false});
    // Closed by the window manager: as if the clock's button were pressed.
    QueryClose = [] { Forms::Clock().Command2_Click(); };
}

void frmErgebnis::Load() { SetWidth(3480); }
