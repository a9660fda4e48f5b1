// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar window: one month as a grid of day cells under the month's name on a seasonal
// band, with a note and an alarm time per day kept in a file of its own, and a search from entry
// to entry over a range of years.
#include "ui/CellGrid.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Kalender final : public kit::Form {
public:
    static constexpr double kWidth = 3420;
    // Compact and expanded heights in twips.
    static constexpr double kCompactHeight = 3765;
    static constexpr double kExpandedHeight = 4830;

    Kalender();
    // The load step: runs once, when the window first comes into being; shows today.
    void Load();

    // The grid of the shown month and year, with the mark placed.
    void FillMonthGrid();
    // Shows the month and year of a date and asks for its day to be marked; the caller fills the
    // grid afterwards.
    void ShowDate(int day, int month, int year);
    // The same for a text with the day in characters 1-2, the month in 4-5 and the year in 7-10.
    void ShowDateText(std::string_view text);
    // "Aktuelles Datum": today shown, marked and current, with its entry; the focus goes to the
    // grid, which tells the day.
    void GoToToday();
    // The same without moving the focus.
    void TurnToToday();
    // For the clock when a new day begins: turns to today at once, or, while the user is typing
    // into the day's note or alarm time, once the typing has left those boxes or has paused for
    // kLeftAloneMs, so that what is typed stays with the day it was typed for.
    void TurnToNewDay();
    static constexpr int32_t kLeftAloneMs = 5 * 60 * 1000;
    // A press on day cell Mh3d1(index): that day becomes current and its entry is shown.
    void SelectDay(int index);
    // Fills the note and alarm boxes from the current day's file, when there is one.
    void LoadDayEntry();
    // The current day's file changed on disk (a sync tool, an editor, another program): the note
    // and the alarm time show what it holds now, except in a box the user is typing into, which
    // catches up once the typing has paused for kTypingPauseMs or the focus has left it.
    void DayFileChanged();
    static constexpr int32_t kTypingPauseMs = 3000;
    // The file of the day shown, each time a day is shown: for whoever watches it.
    std::function<void(const std::string&)> DayShown;
    // "-->" (index 1) and "<--" (index 0): the next or previous day with an entry.
    void FindEntry(int index);
    // Back to the compact height, the search range folded in.
    void Collapse();
    // The keyboard focus to the note box, so that a note can be typed at once.
    void FocusNote();

    // Month header: the seasonal band with the month's name and the year.
    kit::PictureBox Picture2;
    kit::Label TextMonth;
    kit::Label Yr;
    // Day panel, shown instead of the month header while the note box is not empty.
    kit::PictureBox Picture3;
    kit::Label Label1;            // current day and month, "11. Dezember"
    kit::Label Label3;            // shown year
    kit::Label Label4;            // "Alarmzeit:"
    kit::TextBox Text2;           // the current day's alarm time
    kit::CommandButton Command3;  // "X": deletes the entry
    kit::TextBox Text1;           // the current day's note
    // The grid.
    kit::PictureBox Picture1;
    kit::ControlArray<kit::Label> Label2;  // weekday headers (7) Monday, (8) Sunday .. (13) Saturday
    // The day cells as one control: a Tab stop whose keys move the marked day, heard as a table.
    kit::CellGrid DayGrid;
    kit::ControlArray<kit::Label> Mh3d1;  // day cells, six rows of seven, in DayGrid
    kit::ScrollBar MonthScroll;
    kit::ScrollBar YearScroll;
    kit::CommandButton Command4;                     // "/": folds the search range out and in
    kit::ControlArray<kit::CommandButton> Command2;  // "<--", "-->"
    kit::CommandButton Command1;                     // "Aktuelles Datum"
    // The search range, below the compact window's edge.
    kit::Frame Frame1;
    kit::ControlArray<kit::TextBox> Text3;         // lower and upper bound
    kit::ControlArray<kit::OptionButton> Option1;  // which bound the slider sets
    kit::CheckBox Check1;                          // automatic range
    kit::ScrollBar HScroll1;                       // the slider
    kit::Label Label5;                             // "Max"
    kit::Label Label6;                             // "Automatisch"
    // Runs while a turn to the new day waits for the user to leave the day's boxes.
    kit::Timer tmrNewDay;
    // Runs while a change made elsewhere waits for the user to stop typing in the day's boxes.
    kit::Timer tmrRefresh;

    // 1: weeks start on Monday; any other value: on Sunday. Stored at shutdown.
    int16_t WeekStart() const { return weekStart_; }
    // The current day: its number in the shown month and year, and the path of its file (empty
    // while no day is current, and then nothing is written or deleted).
    int16_t CurrentDay = 0;
    std::string DayFilePath;
    // The marked cell, and the day it holds, kept when the month changes.
    int MarkedCell = 0;
    int16_t MarkedDay = 0;
    // The day the last ShowDate asked to mark; it wins the mark while MarkTargetDay is set.
    int16_t TargetDay = 0;
    bool MarkTargetDay = false;
    // Set while ShowDate moves the year: the year change leaves the grid to the month change.
    bool SuppressGridFill = false;
    // Set while the window has its expanded height.
    bool RangeFrameShown = false;
    kit::Colour MarkColor = kit::colours::White;
    kit::Colour CellColor = kit::colours::LightGrey;

private:
    void MonthScroll_Change();
    void YearScroll_Change();
    void WeekStartSwitch();
    void Text1_Change();
    void Text2_Change();
    void Command3_Click();
    void Command4_Click();
    void Check1_Click();
    void Option1_Click(int index);
    void HScroll1_Change();
    // Month header shown, no day current, both boxes back to empty: touches no file.
    void ClearDay();
    void ShowPanel(bool dayPanel);
    // The note and alarm boxes described by the day they belong to.
    void NameDayBoxes();
    void MoveMark(int cell);
    // The day of the cell becomes current with its entry, as a press on it does, the focus aside.
    void TakeDay(int index);
    // Keys on the day grid: the arrows move the marked day, across the month's ends as well; Page
    // Up and Down turn the month, with Ctrl the year; Home goes to today; Enter or Space is a press
    // on the marked day.
    void DayGrid_KeyDown(int& key, int shift);
    void MoveDayBy(int days);
    void TurnMonthBy(int months);
    // Turns to a month as the user turns the scroll bars, the year first.
    void ScrollTo(int year, int month);
    // What a screen reader hears of a cell beside its day number: the date in full and whether the
    // day holds an entry.
    std::string DescribeCell(int index) const;
    // Shows a date given as its pieces; the year caption as it is to be shown.
    void TurnTo(const std::string& yearCaption, std::optional<int16_t> year, std::optional<int16_t> month, int16_t day);
    // After the user moved to another month or year: the marked day becomes current.
    void TakeMarkedDay();
    std::string PathOf(int day) const;
    void DeleteDayFile(const std::string& path);
    // When the note on disk is neither what this window last read or stored nor the user's `mine`
    // (changed elsewhere meanwhile), copies the file to a conflict copy beside it and gives its
    // path.
    std::optional<std::string> KeepOtherNote(const std::string& mine);
    // Tells once a run where the other note went.
    void TellConflict(const std::string& copy);
    bool TypingInto(const kit::TextBox& box) const;
    // The user works in the note or alarm box: it has the keyboard focus, and was typed into,
    // pressed or made current less than kLeftAloneMs ago.
    bool EditingDay() const;
    void DayBoxTouched();

    int16_t weekStart_ = 0;
    // Set while a date is being shown by the program rather than scrolled to by the user.
    bool turning_ = false;
    // Set while LoadDayEntry shows the stored note, which is not written back.
    bool showingEntry_ = false;
    // Set while the boxes take up a change made on disk: nothing is written back or deleted.
    bool refreshing_ = false;
    // The note as the current day's file held it when this window last read or stored it.
    std::string storedNote_;
    bool conflictTold_ = false;
    // The tick count when the user last touched the note or alarm box.
    std::optional<int32_t> dayBoxTouched_;
};
