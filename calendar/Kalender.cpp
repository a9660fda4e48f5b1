// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/Kalender.h"

#include "base/TextNumber.h"
#include "calendar/EntrySearch.h"
#include "calendar/KalenderModul.h"
#include "calendar/MonthGrid.h"
#include "gradients/GradientPainters.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "settings/Commands.h"
#include "settings/IniText.h"
#include "settings/Schema.h"
#include "ui/Dialogs.h"
#include "ui/WindowKeys.h"

using kit::Rgb;
using namespace KalenderModul;

namespace {

constexpr kit::Colour DarkBlue = Rgb(0, 0, 128);
constexpr kit::Colour Red = Rgb(255, 0, 0);

int16_t NumberOf(std::string_view s) { return text::TextToInt16(s).value_or(0); }

// Restores the pointer that was shown before, when the work is done.
class PointerWhile {
public:
    explicit PointerWhile(kit::Pointer p) : before_(kit::AppPointer()) { kit::SetAppPointer(p); }
    ~PointerWhile() { kit::SetAppPointer(before_); }
    PointerWhile(const PointerWhile&) = delete;
    PointerWhile& operator=(const PointerWhile&) = delete;

private:
    kit::Pointer before_;
};

}  // namespace

Kalender::Kalender()
    : kit::Form("Kalender", Kind::Companion, kit::ScaleMode::Twips, DarkBlue),
      Picture2(*this, "Picture2", kit::ScaleMode::Twips, kit::colours::LightGrey),
      TextMonth(Picture2, "TextMonth", "September"),
      Yr(Picture2, "Yr", "2002"),
      Picture3(*this, "Picture3", kit::ScaleMode::Twips, kit::colours::Black),
      Label1(Picture3, "Label1", "September"),
      Label3(Picture3, "Label3", "1991"),
      Label4(Picture3, "Label4", "Alarmzeit:"),
      Text2(Picture3, "Text2", "00:00"),
      Command3(Picture3, "Command3", "X"),
      Text1(*this, "Text1"),
      Picture1(*this, "Picture1", kit::ScaleMode::Twips, kit::colours::LightGrey),
      Label2(Picture1, "Label2", 7, 13),
      DayGrid(Picture1, "DayGrid", 7),
      Mh3d1(DayGrid, "Mh3d1", 0, kCellCount - 1),
      MonthScroll(Picture1, "MonthScroll", kit::ScrollBar::Orientation::Horizontal, 1, 12, 1),
      YearScroll(Picture1, "YearScroll", kit::ScrollBar::Orientation::Vertical, kFirstYear, kLastYear, 1980),
      Command4(Picture1, "Command4", "/"),
      Command2(*this, "Command2", 0, 1),
      Command1(*this, "Command1", "Aktuelles Datum"),
      Frame1(*this, "Frame1", "Min"),
      Text3(Frame1, "Text3", 0, 1),
      Option1(Frame1, "Option1", 0, 1),
      Check1(Frame1, "Check1"),
      HScroll1(Frame1, "HScroll1", kit::ScrollBar::Orientation::Horizontal, kManualRange.Lower, kManualRange.Upper,
               kManualRange.Lower),
      Label5(Frame1, "Label5", "Max"),
      Label6(Frame1, "Label6", "Automatisch"),
      tmrNewDay("tmrNewDay", 200, false),
      tmrRefresh("tmrRefresh", 500, false) {
    SetAccessibleName("Kalender");
    Move(Left(), Top(), kWidth, kCompactHeight);

    Picture2.Move(120, 120, 3075, 495);
    Picture2.SetAutoRedraw(true);
    TextMonth.Move(60, 0, 2895, 240);
    TextMonth.SetAlignment(kit::Alignment::Center);
    TextMonth.SetFont({"MS Sans Serif", 9.75, true, false});
    Yr.Move(1275, 225, 465, 195);
    Yr.SetAlignment(kit::Alignment::Center);

    Picture3.Move(120, 120, 3075, 495);
    Picture3.SetAutoRedraw(true);
    Picture3.SetVisible(false);
    // The panel's captions are set narrow, as their places leave little room.
    const kit::Font narrow{"Arial", 8.25, false, false};
    Label1.Move(1995, 0, 1080, 210);
    Label1.SetForeColor(kit::colours::LightGrey);
    Label1.SetFont(narrow);
    Label3.Move(2475, 210, 600, 210);
    Label3.SetForeColor(kit::colours::LightGrey);
    Label3.SetFont(narrow);
    Label4.Move(60, 105, 735, 195);
    Label4.SetForeColor(kit::colours::Yellow);
    Label4.SetFont(narrow);
    Text2.Move(780, 60, 615, 285);
    Text2.SetAlignment(kit::Alignment::Center);
    Command3.Move(1455, 150, 225, 210);
    Command3.SetToolTip("Eintrag löschen");
    Command3.SetAccessibleName("Eintrag löschen");

    Text1.Move(120, 660, 3075, 315);
    Text1.SetAlignment(kit::Alignment::Center);
    Text1.SetFont({"Arial", 8.25, true, false});
    Text1.SetBackColor(kit::colours::LightGrey);
    // No more than the reader gives back.
    Text1.SetMaxLength(static_cast<int>(ini::kMaxValueLength));
    // Boxes, bars and the captionless switches say nothing by themselves to a screen reader.
    Text1.SetAccessibleName("Notiz");
    Text2.SetAccessibleName("Alarmzeit");

    Picture1.Move(120, 1020, 3075, 2235);
    static const char* const kHeaders[] = {"M", "S", "D", "M", "D", "F", "S"};
    for (int i = kFirstHeader; i <= kLastHeader; ++i) {
        kit::Label& h = Label2[i];
        h.SetCaption(kHeaders[i - kFirstHeader]);
        h.SetAlignment(kit::Alignment::Center);
        h.Move(120 + 360 * (i - kFirstHeader), 120, 375, 255);
        h.Click = [this] { WeekStartSwitch(); };
    }
    // A letter alone does not tell Saturday from Sunday.
    for (int i = kFirstHeader; i <= kLastHeader; ++i) {
        static constexpr int16_t kWeekdayIndex[] = {1, 0, 2, 3, 4, 5, 6};  // Label2(7) is Monday
        Label2[i].SetAccessibleName(GetWeekdayName(kWeekdayIndex[i - kFirstHeader]));
    }
    Label2[8].SetForeColor(Red);
    Label2[13].SetForeColor(kit::colours::Blue);
    // The grid spans the cells; they are placed in it.
    const CellPlace origin = CellPlaceOf(0), last = CellPlaceOf(kCellCount - 1);
    DayGrid.Move(origin.Left, origin.Top, last.Left - origin.Left + 375, last.Top - origin.Top + 255);
    DayGrid.SetAccessibleName("Tage");
    std::vector<kit::Label*> cells;
    for (int k = 0; k < kCellCount; ++k) {
        kit::Label& cell = Mh3d1[k];
        const CellPlace at = CellPlaceOf(k);
        cell.Move(at.Left - origin.Left, at.Top - origin.Top, 375, 255);
        cells.push_back(&cell);
        cell.SetBorder(true);
        cell.SetAlignment(kit::Alignment::Center);
        cell.SetBackColor(CellColor);
        cell.SetEnabled(false);
        cell.MouseDown = [this, k](int, int, double, double) {
            // A cell without a day takes no press.
            if (Mh3d1[k].Enabled() && !Mh3d1[k].Caption().empty()) SelectDay(k);
        };
    }
    DayGrid.SetCells(std::move(cells));
    DayGrid.KeyDown = [this](int& key, int shift) { DayGrid_KeyDown(key, shift); };
    DayGrid.CellDescription = [this](int k) { return DescribeCell(k); };
    MonthScroll.Move(120, 1860, 2565, 255);
    MonthScroll.SetAccessibleName("Monat");
    YearScroll.Move(2700, 360, 255, 1515);
    YearScroll.SetAccessibleName("Jahr");
    YearScroll.SetLargeChange(50);
    Command4.Move(2700, 1875, 255, 240);
    Command4.SetToolTip("Suchbereich");

    Command2[0].SetCaption("<--");
    Command2[0].Move(120, 3330, 390, 270);
    Command2[0].SetToolTip("voriger Eintrag");
    Command2[1].SetCaption("-->");
    Command2[1].Move(2820, 3330, 390, 270);
    Command2[1].SetToolTip("nächster Eintrag");
    Command1.Move(570, 3330, 2190, 270);

    Frame1.Move(120, 3675, 3090, 960);
    // Its top lies just below the compact window's edge; without a border of its own the window
    // would show a sliver of it.
    Frame1.SetVisible(false);
    Frame1.SetBackColor(DarkBlue);
    Frame1.SetForeColor(kit::colours::LightGrey);
    const double boundLefts[] = {165, 2340};
    const double optionLefts[] = {795, 2055};
    for (int i = 0; i <= 1; ++i) {
        Text3[i].Move(boundLefts[i], 255, 555, 285);
        Text3[i].SetAlignment(kit::Alignment::Center);
        Text3[i].SetLocked(true);
        Text3[i].SetEnabled(false);
        Option1[i].Move(optionLefts[i], 315, 225, 195);
        Option1[i].SetBackColor(DarkBlue);
        Option1[i].SetEnabled(false);
    }
    Text3[0].SetText(std::to_string(kManualRange.Lower));
    Text3[1].SetText(std::to_string(kManualRange.Upper));
    for (int i = 0; i <= 1; ++i) {
        const char* bound = i == 0 ? "Min" : "Max";
        Text3[i].SetAccessibleName(bound);
        Option1[i].SetAccessibleName(bound);
    }
    Option1[0].SetValue(true);
    Check1.Move(1440, 300, 255, 240);
    Check1.SetBackColor(DarkBlue);
    Check1.SetValue(1);
    Check1.SetAccessibleName("Automatisch");
    HScroll1.Move(165, 615, 2730, 210);
    HScroll1.SetLargeChange(10);
    HScroll1.SetEnabled(false);
    HScroll1.SetAccessibleName("Suchbereich");
    Label5.Move(2490, 0, 495, 210);
    Label5.SetForeColor(kit::colours::LightGrey);
    Label6.Move(1050, 135, 1005, 210);
    Label6.SetAlignment(kit::Alignment::Center);
    Label6.SetForeColor(kit::colours::LightGrey);

    MonthScroll.Change = MonthScroll.Scroll = [this] { MonthScroll_Change(); };
    YearScroll.Change = YearScroll.Scroll = [this] { YearScroll_Change(); };
    Command1.Click = [this] { GoToToday(); };
    Command2[0].Click = [this] { FindEntry(0); };
    Command2[1].Click = [this] { FindEntry(1); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text1.KeyUp = Text2.KeyUp = [this](int, int) { DayBoxTouched(); };
    Text1.MouseDown = Text2.MouseDown = [this](int, int, double, double) { DayBoxTouched(); };
    tmrNewDay.Tick = [this] {
        if (!EditingDay()) TurnToToday();
    };
    tmrRefresh.Tick = [this] { DayFileChanged(); };
    // Digits and ":" only; Backspace too is dropped, as is every other typed character.
    Text2.KeyPress = [](int& ascii) {
        if (ascii < '0' || ascii > ':') ascii = 0;
    };
    Text2.Change = [this] { Text2_Change(); };
    Check1.Click = [this] { Check1_Click(); };
    Option1[0].Click = [this] { Option1_Click(0); };
    Option1[1].Click = [this] { Option1_Click(1); };
    HScroll1.Change = HScroll1.Scroll = [this] { HScroll1_Change(); };
    // Escape puts the window away as its button on the clock does.
    kit::OnWindowKey(*this, kit::WindowKey::Escape, [this] { OnCloseRequest(); });
}

void Kalender::Load() {
    Move(Left(), Top(), kWidth, kCompactHeight);
    const std::string today = GetLocalDateText();
    gradients::PaintSeasonBackdrop(Picture2, NumberOf(std::string_view(today).substr(3, 2)));
    const YearRange range = AutomaticRange(today);
    Text3[0].SetText(std::to_string(range.Lower));
    Text3[1].SetText(std::to_string(range.Upper));
    Option1[0].SetValue(false);
    Option1[1].SetValue(false);
    Picture3.Move(Picture2.Left(), Picture2.Top());
    Picture3.SetVisible(false);
    const std::string startday = settings::Read(settings::kWeekStart, Commands::IniFile);
    if (startday.empty()) {
        weekStart_ = 1;
    } else if (const auto n = text::TextToInt16(startday)) {
        weekStart_ = *n;
    }
    TurnToToday();
}

// ---- The grid ---------------------------------------------------------------------------------

void Kalender::FillMonthGrid() {
    PointerWhile busy(kit::Pointer::Busy);
    const int year = CaptionToInt(Yr.Caption()).value_or(0);
    const int16_t month = static_cast<int16_t>(MonthScroll.Value());
    const MonthLayout layout = LayMonth(year, month, weekStart_);
    TextMonth.SetCaption(GetMonthName(month));
    for (int i = kFirstHeader; i <= kLastHeader; ++i) Label2[i].SetLeft(layout.HeaderLefts[i - kFirstHeader]);
    for (int k = 0; k < kCellCount; ++k) {
        const int day = DayInCell(layout, k);
        Mh3d1[k].SetCaption(day == 0 ? std::string() : std::to_string(day));
        Mh3d1[k].SetEnabled(day != 0);
    }
    if (const auto mark = PlaceMark(layout, MarkedDay, TargetDay, MarkTargetDay)) {
        MoveMark(mark->Cell);
        MarkedDay = mark->MarkedDay;
    }
}

void Kalender::MoveMark(int cell) {
    Mh3d1[MarkedCell].SetBackColor(CellColor);
    MarkedCell = cell;
    Mh3d1[MarkedCell].SetBackColor(MarkColor);
    DayGrid.SetCurrentCell(MarkedCell);
}

void Kalender::ShowDate(int day, int month, int year) {
    TurnTo(std::to_string(year), text::ToInt16(year), text::ToInt16(month), static_cast<int16_t>(day));
}

void Kalender::ShowDateText(std::string_view text) {
    const DateTextParts parts = ReadDateText(text);
    TurnTo(parts.YearCaption, parts.Year, parts.Month, parts.Day.value_or(0));
}

void Kalender::TurnTo(const std::string& yearCaption, std::optional<int16_t> year, std::optional<int16_t> month,
                      int16_t day) {
    // The scroll handlers that run from here leave the current day to the caller.
    const bool wasTurning = turning_;
    turning_ = true;
    Yr.SetCaption(yearCaption);
    Label3.SetCaption(Yr.Caption());
    TextMonth.SetCaption(GetMonthName(month.value_or(0)));
    SuppressGridFill = true;
    if (year) YearScroll.SetValue(*year);
    SuppressGridFill = false;
    if (month) MonthScroll.SetValue(*month);
    TargetDay = day;
    MarkTargetDay = true;
    turning_ = wasTurning;
}

void Kalender::GoToToday() {
    TurnToToday();
    // The user goes on in the grid, which tells the day it now marks.
    DayGrid.SetFocus();
}

void Kalender::TurnToToday() {
    // The date is read once, so that a turn just at midnight cannot mix two days.
    const std::string today = GetLocalDateText();
    ClearDay();
    ShowDateText(today);
    MarkTargetDay = true;
    FillMonthGrid();
    const std::string_view day = std::string_view(today).substr(0, 2);
    Label1.SetCaption(DayAndMonth(day, TextMonth.Caption()));
    CurrentDay = NumberOf(day);
    DayFilePath = PathOf(CurrentDay);
    LoadDayEntry();
    NameDayBoxes();
}

void Kalender::TurnToNewDay() {
    if (EditingDay()) tmrNewDay.SetEnabled(true);
    else TurnToToday();
}

bool Kalender::EditingDay() const {
    if (!dayBoxTouched_ || (!Text1.HasFocus() && !Text2.HasFocus())) return false;
    // The tick count wraps; the difference of two counts does not.
    const uint32_t since =
        static_cast<uint32_t>(platform::clock().TickCount()) - static_cast<uint32_t>(*dayBoxTouched_);
    return since < static_cast<uint32_t>(kLeftAloneMs);
}

void Kalender::DayBoxTouched() { dayBoxTouched_ = platform::clock().TickCount(); }

void Kalender::MonthScroll_Change() {
    ClearDay();
    Yr.SetCaption(std::to_string(YearScroll.Value()));
    Label3.SetCaption(Yr.Caption());
    if (!SuppressGridFill) FillMonthGrid();
    const std::string month = GetMonthName(static_cast<int16_t>(MonthScroll.Value()));
    TextMonth.SetCaption(month);
    Label1.SetCaption(DayAndMonth(std::to_string(CurrentDay), month));
    TakeMarkedDay();
    gradients::PaintSeasonBackdrop(Picture2, static_cast<int16_t>(MonthScroll.Value()));
}

void Kalender::YearScroll_Change() {
    ClearDay();
    Yr.SetCaption(std::to_string(YearScroll.Value()));
    Label3.SetCaption(Yr.Caption());
    if (!SuppressGridFill) FillMonthGrid();
    TakeMarkedDay();
}

void Kalender::TakeMarkedDay() {
    // Shown by the program: its caller makes the day current.
    if (turning_) return;
    // Scrolled to by the user: the marked day is current and its entry shown, so that whatever is
    // typed next belongs to the day in view and never replaces an entry the user has not seen.
    const int16_t day = CaptionToInt(Mh3d1[MarkedCell].Caption()).value_or(0);
    if (day < 1) return;
    CurrentDay = day;
    Label1.SetCaption(DayAndMonth(std::to_string(day), TextMonth.Caption()));
    DayFilePath = PathOf(day);
    LoadDayEntry();
    NameDayBoxes();
}

void Kalender::WeekStartSwitch() {
    weekStart_ = weekStart_ == 1 ? 0 : 1;
    FillMonthGrid();
}

// ---- Day entries ------------------------------------------------------------------------------

std::string Kalender::PathOf(int day) const {
    return Commands::DataPath + DayFileName(day, MonthScroll.Value(), YearScroll.Value());
}

void Kalender::ShowPanel(bool dayPanel) {
    Picture2.SetVisible(!dayPanel);
    Picture3.SetVisible(dayPanel);
}

void Kalender::ClearDay() {
    // Another day comes into view, by the user or by the turn itself: a turn that waited is over.
    tmrNewDay.SetEnabled(false);
    ShowPanel(false);
    DayFilePath.clear();
    Text1.SetText("");
    Text2.SetText("00:00");
    NameDayBoxes();
}

void Kalender::NameDayBoxes() {
    // A screen reader tells which day the boxes belong to, or that what is typed there is kept
    // for no day.
    const std::string day =
        DayFilePath.empty() ? "kein Tag gewählt" : FullDateText(YearScroll.Value(), MonthScroll.Value(), CurrentDay);
    Text1.SetAccessibleDescription(day);
    Text2.SetAccessibleDescription(day);
}

void Kalender::SelectDay(int index) {
    TakeDay(index);
    Text1.SetFocus();
}

void Kalender::TakeDay(int index) {
    ClearDay();
    const std::string caption = Mh3d1[index].Caption();
    Label1.SetCaption(DayAndMonth(caption, TextMonth.Caption()));
    CurrentDay = CaptionToInt(caption).value_or(0);
    MoveMark(index);
    MarkTargetDay = false;
    MarkedDay = CurrentDay;
    DayFilePath = PathOf(CurrentDay);
    LoadDayEntry();
    NameDayBoxes();
    DayBoxTouched();
}

void Kalender::LoadDayEntry() {
    if (DayShown) DayShown(DayFilePath);
    storedNote_.clear();
    if (!Commands::FileExists(DayFilePath)) return;
    showingEntry_ = true;
    storedNote_ = ReadDayNote(DayFilePath);
    Text1.SetText(storedNote_);
    showingEntry_ = false;
    // Set as read, then "00:00" for none: an entry shown without an alarm time gets "00:00" stored.
    Text2.SetText(settings::Read(settings::kDayAlarm, DayFilePath));
    if (Text2.Text().empty()) Text2.SetText("00:00");
}

bool Kalender::TypingInto(const kit::TextBox& box) const {
    if (!dayBoxTouched_ || !box.HasFocus()) return false;
    const uint32_t since =
        static_cast<uint32_t>(platform::clock().TickCount()) - static_cast<uint32_t>(*dayBoxTouched_);
    return since < static_cast<uint32_t>(kTypingPauseMs);
}

void Kalender::DayFileChanged() {
    tmrRefresh.SetEnabled(false);
    if (DayFilePath.empty()) return;
    // What the user is typing wins; the box catches up once the typing pauses or the focus leaves.
    const bool noteBusy = TypingInto(Text1), alarmBusy = TypingInto(Text2);
    if (noteBusy || alarmBusy) tmrRefresh.SetEnabled(true);
    const bool exists = Commands::FileExists(DayFilePath);
    refreshing_ = true;
    // Only a note the file held when this window last read or stored it is replaced: a text whose
    // save failed stays on the screen, to be stored by the next edit.
    if (!noteBusy && NoteAsStored(Text1.Text()) == storedNote_) {
        const std::string note = exists ? ReadDayNote(DayFilePath) : std::string();
        storedNote_ = note;
        if (note != NoteAsStored(Text1.Text())) Text1.SetText(note);
    }
    if (!alarmBusy) {
        std::string alarm = exists ? settings::Read(settings::kDayAlarm, DayFilePath) : std::string();
        if (alarm.empty()) alarm = "00:00";
        if (alarm != Text2.Text()) Text2.SetText(alarm);
    }
    refreshing_ = false;
}

std::optional<std::string> Kalender::KeepOtherNote(const std::string& mine) {
    if (DayFilePath.empty() || !Commands::FileExists(DayFilePath)) return std::nullopt;
    const std::string onDisk = ReadDayNote(DayFilePath);
    if (onDisk == storedNote_ || onDisk == NoteAsStored(mine) || onDisk.empty()) return std::nullopt;
    const auto bytes = platform::files::ReadAll(DayFilePath);
    if (!bytes) return std::nullopt;
    std::string copy = ConflictCopyPath(DayFilePath, platform::clock().Now());
    for (int n = 2; platform::files::Exists(copy) && n < 100; ++n)
        copy = ConflictCopyPath(DayFilePath, platform::clock().Now(), n);
    if (!platform::files::ReplaceAtomically(copy, *bytes)) return std::nullopt;
    return copy;
}

void Kalender::TellConflict(const std::string& copy) {
    if (conflictTold_) return;
    conflictTold_ = true;
    const size_t slash = copy.rfind('/');
    Commands::ShowMessage(
        "Diese Notiz wurde inzwischen anderswo geändert. Deine Fassung ist gespeichert, die andere "
        "in der Datei " +
            copy.substr(slash + 1) + " im Ordner Data.",
        1);
}

void Kalender::DeleteDayFile(const std::string& path) {
    if (path.empty()) return;
    // A file the user protected from writing is not ours to delete.
    if (platform::files::IsReadOnlyFile(path)) return;
    platform::files::Remove(path);
}

void Kalender::Text1_Change() {
    const std::string note = Text1.Text();
    if (note.empty()) {
        ShowPanel(false);
        // A file that went while this window looked (deleted elsewhere) needs no deleting.
        if (refreshing_) return;
        // A note changed elsewhere meanwhile is kept in a copy before the user's deletion.
        const auto copy = KeepOtherNote(note);
        DeleteDayFile(DayFilePath);
        storedNote_.clear();
        if (copy) TellConflict(*copy);
        return;
    }
    ShowPanel(true);
    // Every change is stored at once, typed or not (a middle-button paste, a screen reader setting
    // the text), so that nothing waits for a key that may never come; an entry being shown is
    // stored already.
    if (showingEntry_ || refreshing_ || DayFilePath.empty()) return;
    DayBoxTouched();
    // A note that changed on disk since it was shown (a sync tool, an editor) is kept beside it;
    // the user's text goes into the day's file.
    const auto copy = KeepOtherNote(note);
    if (settings::Write(settings::kDayNote, note, DayFilePath, Commands::SaveKind::Note))
        storedNote_ = NoteAsStored(note);
    if (copy) TellConflict(*copy);
}

void Kalender::Text2_Change() {
    if (DayFilePath.empty() || refreshing_) return;
    settings::Write(settings::kDayAlarm, Text2.Text(), DayFilePath, Commands::SaveKind::Note);
}

void Kalender::Command3_Click() {
    // The day asked about: a new day may begin while the question waits, and turn the calendar.
    const std::string path = DayFilePath;
    const kit::Answer answer = kit::MsgBox({.prompt = "Eintrag löschen ?   ",
                                            .title = Commands::AppTitle,
                                            .icon = kit::Icon::Question,
                                            .buttons = kit::Buttons::YesNo,
                                            .defaultAnswer = kit::Answer::No});
    if (answer != kit::Answer::Yes) return;
    if (DayFilePath != path) {
        DeleteDayFile(path);
        return;
    }
    ShowPanel(false);
    Text1.SetText("");
    // No day is current from here on: resetting the alarm box must not bring the file back.
    DayFilePath.clear();
    Text2.SetText("00:00");
    DeleteDayFile(path);
    NameDayBoxes();
    // "X" went with the day panel: the grid says what happened, and the day now without its entry.
    DayGrid.AnnounceWithNote("Eintrag gelöscht");
    DayGrid.SetFocus();
}

// ---- Entry search -----------------------------------------------------------------------------

void Kalender::FindEntry(int index) {
    PointerWhile busy(kit::Pointer::ArrowBusy);
    const std::string folder = Commands::DataPath;
    const SearchFrom from{YearScroll.Value(), MonthScroll.Value(), CurrentDay, NumberOf(Text3[0].Text()),
                          NumberOf(Text3[1].Text())};
    const auto result = FindEntryIn(folder, index == 1, from);
    // With no date left to try, the day in view stays current with its note, and what is typed next
    // is stored for it.
    if (result) {
        // The boxes wait for the day found.
        ClearDay();
        const Date& at = result->At;
        ShowDateText(TwoDigits(at.Day) + ":" + TwoDigits(at.Month) + ":" + std::to_string(at.Year));
        FillMonthGrid();
        Label1.SetCaption(DayAndMonth(TwoDigits(at.Day), TextMonth.Caption()));
        CurrentDay = static_cast<int16_t>(at.Day);
        const std::string path = folder + DayFileName(at.Day, at.Month, at.Year);
        if (result->Found) {
            DayFilePath = path;
            LoadDayEntry();
            ShowPanel(true);
        } else {
            // The boxes are empty already; a note typed now is stored for that day.
            DayFilePath = path;
            // The end of the range is shown as the search's result: the user hears that it is
            // no entry.
            DayGrid.AnnounceWithNote(index == 1 ? "Kein weiterer Eintrag bis " + Text3[1].Text()
                                                : "Kein früherer Eintrag seit " + Text3[0].Text());
        }
        NameDayBoxes();
        // The grid tells the day found, where the user goes on.
        DayGrid.SetFocus();
    }
}

void Kalender::Command4_Click() {
    if (RangeFrameShown) {
        Collapse();
    } else {
        SetHeight(kExpandedHeight);
        RangeFrameShown = true;
        Frame1.SetVisible(true);
    }
}

void Kalender::Collapse() {
    SetHeight(kCompactHeight);
    RangeFrameShown = false;
    Frame1.SetVisible(false);
}

void Kalender::FocusNote() { Text1.SetFocus(); }

void Kalender::Check1_Click() {
    kit::TextBox& lowerBound = Text3[0];
    kit::TextBox& upperBound = Text3[1];
    kit::OptionButton& sliderSetsLower = Option1[0];
    kit::OptionButton& sliderSetsUpper = Option1[1];
    kit::ScrollBar& slider = HScroll1;

    const bool automatic = Check1.Value() == 1;
    if (automatic) {
        const YearRange range = AutomaticRange(GetLocalDateText());
        lowerBound.SetText(std::to_string(range.Lower));
        upperBound.SetText(std::to_string(range.Upper));
        sliderSetsLower.SetValue(false);
        sliderSetsUpper.SetValue(false);
    } else {
        lowerBound.SetText(std::to_string(kManualRange.Lower));
        upperBound.SetText(std::to_string(kManualRange.Upper));
    }
    // The bounds and the slider are the user's only while the range is not automatic.
    const std::initializer_list<kit::Control*> manualOnly = {&lowerBound, &sliderSetsLower, &upperBound,
                                                             &sliderSetsUpper, &slider};
    for (kit::Control* c : manualOnly) c->SetEnabled(!automatic);
    if (!automatic) {
        sliderSetsLower.SetValue(true);
        slider.SetValue(kManualRange.Lower);
    }
}

void Kalender::Option1_Click(int index) { HScroll1.SetValue(NumberOf(Text3[index].Text())); }

void Kalender::HScroll1_Change() { Text3[Option1[0].Value() ? 0 : 1].SetText(std::to_string(HScroll1.Value())); }

// ---- The grid from the keyboard ---------------------------------------------------------------

void Kalender::DayGrid_KeyDown(int& key, int shift) {
    const int step = (shift & kit::CtrlMask) != 0 ? 12 : 1;
    switch (key) {
        case kit::KeyLeft: MoveDayBy(-1); break;
        case kit::KeyRight: MoveDayBy(1); break;
        case kit::KeyUp: MoveDayBy(-7); break;
        case kit::KeyDown: MoveDayBy(7); break;
        case kit::KeyPageUp: TurnMonthBy(-step); break;
        case kit::KeyPageDown: TurnMonthBy(step); break;
        case kit::KeyHome: TurnToToday(); break;
        case kit::KeyReturn:
        case kit::KeySpace: SelectDay(MarkedCell); break;
        default: return;  // Tab and the rest go on
    }
    key = 0;
}

void Kalender::MoveDayBy(int days) {
    const int16_t day = CaptionToInt(Mh3d1[MarkedCell].Caption()).value_or(0);
    if (day < 1) return;
    const CivilDate to = DateOfDayNumber(DayNumber(YearScroll.Value(), MonthScroll.Value(), day) + days);
    if (to.year < YearScroll.Min() || to.year > YearScroll.Max()) return;
    ScrollTo(static_cast<int>(to.year), to.month);
    const std::string caption = std::to_string(to.day);
    for (int k = 0; k < kCellCount; ++k)
        if (Mh3d1[k].Caption() == caption) return TakeDay(k);
}

void Kalender::TurnMonthBy(int months) {
    const int index = YearScroll.Value() * 12 + (MonthScroll.Value() - 1) + months;
    const int year = index / 12;
    if (year < YearScroll.Min() || year > YearScroll.Max()) return;
    ScrollTo(year, index % 12 + 1);
}

void Kalender::ScrollTo(int year, int month) {
    YearScroll.SetValue(year);
    MonthScroll.SetValue(month);
}

std::string Kalender::DescribeCell(int index) const {
    const int16_t day = CaptionToInt(Mh3d1[index].Caption()).value_or(0);
    if (day < 1) return {};
    const int month = MonthScroll.Value(), year = YearScroll.Value();
    const bool entry = Commands::FileExists(Commands::DataPath + DayFileName(day, month, year));
    return FullDateText(year, month, day) + (entry ? ", mit Eintrag" : ", kein Eintrag");
}
