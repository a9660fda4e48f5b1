#include "options/Opti.h"

using kit::Rgb;

namespace {
constexpr kit::Colour DarkBlue = Rgb(0, 0, 64);
constexpr kit::Colour Yellow = Rgb(255, 255, 0);
constexpr kit::Colour Green = Rgb(0, 255, 0);
constexpr kit::Colour Cyan = Rgb(0, 255, 255);

kit::Font Bold(double points = 8.25) { return {"MS Sans Serif", points, true, false}; }
}  // namespace

Opti::Opti()
    : kit::Form("Opti", Kind::Companion, kit::ScaleMode::Twips, DarkBlue),
      Frame3(*this, "Frame3", "ALARMZEIT"),
      txtAlarmTime(Frame3, "txtAlarmTime", "18:00"),
      HScroll1(Frame3, "HScroll1", kit::ScrollBar::Orientation::Horizontal, 1, 480, 1),
      Label1(Frame3, "Label1", "1"),
      Label2(Frame3, "Label2", "Minuten"),
      Frame2(*this, "Frame2", "TIMER"),
      cmdTimer(Frame2, "cmdTimer", "START"),
      lblTimer(Frame2, "lblTimer"),
      Frame1(*this, "Frame1", "Töne"),
      lblHMS(Frame1, "lblHMS", "H      M      S"),
      chkH(Frame1, "chkH"),
      chkM(Frame1, "chkM"),
      chkS(Frame1, "chkS"),
      Check1(*this, "Check1", "beim WinStart") {
    Move(0, 0, 1650, 3900);

    Frame3.Move(60, 0, 1530, 1395);
    Frame3.SetBackColor(DarkBlue);
    Frame3.SetForeColor(Yellow);
    Frame3.SetFont(Bold());
    txtAlarmTime.Move(120, 240, 1290, 495);
    txtAlarmTime.SetMaxLength(5);
    txtAlarmTime.SetAlignment(kit::Alignment::Center);
    txtAlarmTime.SetFont({"MS Sans Serif", 18, true, false});
    HScroll1.Move(120, 795, 1290, 225);
    HScroll1.SetSmallChange(1);
    HScroll1.SetLargeChange(50);
    Label1.Move(120, 1065, 495, 255);
    Label1.SetBorder(true);
    Label1.SetAlignment(kit::Alignment::Center);
    Label1.SetFont(Bold());
    Label1.SetBackColor(kit::colours::White);
    Label2.Move(690, 1080, 780, 225);
    Label2.SetForeColor(kit::colours::White);

    Frame2.Move(60, 1440, 1530, 1035);
    Frame2.SetBackColor(DarkBlue);
    Frame2.SetForeColor(Green);
    Frame2.SetFont(Bold());
    cmdTimer.Move(120, 240, 1290, 330);
    lblTimer.Move(120, 630, 1290, 315);
    lblTimer.SetBorder(true);
    lblTimer.SetAlignment(kit::Alignment::Center);
    lblTimer.SetFont(Bold(9.75));
    lblTimer.SetForeColor(Cyan);
    lblTimer.SetBackColor(kit::colours::Black);

    Frame1.Move(60, 2520, 1530, 855);
    Frame1.SetBackColor(DarkBlue);
    Frame1.SetForeColor(Green);
    Frame1.SetFont(Bold());
    lblHMS.Move(255, 240, 1095, 210);
    lblHMS.SetForeColor(kit::colours::White);
    for (kit::CheckBox* box : {&chkH, &chkM, &chkS}) {
        box->SetValue(1);
        box->SetBackColor(DarkBlue);
    }
    chkH.Move(240, 480, 255, 255);
    chkM.Move(660, 480, 255, 255);
    chkS.Move(1080, 480, 255, 255);

    Check1.Move(120, 3480, 1410, 255);
    Check1.SetBackColor(DarkBlue);
    Check1.SetForeColor(kit::colours::White);
}

void Opti::Load() {}
