// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program with the calendar open, its data folder in place, and the presses, keys and
// looks that the calendar's tests share.
#include "tests/windows/AppFixture.h"

#include "calendar/Kalender.h"
#include "settings/Commands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <filesystem>

namespace calendar_test {

using platform::LocalTime;
namespace fs = std::filesystem;

inline LocalTime On(int year, int month, int day, int hour = 10) { return {year, month, day, hour, 0, 0, 0}; }

class CalendarWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directory(home / "Data");
    }

    // Starts the program with the calendar open.
    void StartOn(const LocalTime& t, const std::string& extraIni = "") {
        Start(t, "[Position]\nKalender=1\n" + extraIni);
    }

    Kalender& Cal() { return Forms::Calendar(); }
    std::string DayFile(const std::string& name) { return home / ("Data/" + name); }
    void WriteEntry(const std::string& name, const std::string& content) {
        testing_support::WriteFile(DayFile(name), content);
    }
    std::string Value(const std::string& name, const char* key) {
        return Commands::ReadIni("Data", key, DayFile(name));
    }

    // A press and release of the left button in the middle of a control.
    static void Press(kit::Control& c, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* w = c.Widget();
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    // A key that types no character, with its release.
    static void Key(kit::Control& c, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(c.Widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(c.Widget(), &release);
    }
    static void SelectAll(kit::TextBox& box) { Key(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")); }

    // The scroll bar's arrow (+1 / -1) or its track (+large step / -large step), as a user presses them.
    static void Arrow(kit::ScrollBar& s, int direction) {
        static_cast<QScrollBar*>(s.Widget())
            ->triggerAction(direction > 0 ? QAbstractSlider::SliderSingleStepAdd
                                          : QAbstractSlider::SliderSingleStepSub);
    }
    static void Track(kit::ScrollBar& s, int direction) {
        static_cast<QScrollBar*>(s.Widget())
            ->triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    }

    kit::Label& CellOfDay(int day) {
        for (int k = 0; k < 42; ++k)
            if (Cal().Mh3d1[k].Caption() == std::to_string(day)) return Cal().Mh3d1[k];
        ADD_FAILURE() << "no cell holds " << day;
        return Cal().Mh3d1[41];
    }
    // The captions of the white cells: exactly one is expected.
    std::vector<std::string> Marked() {
        std::vector<std::string> marked;
        for (int k = 0; k < 42; ++k)
            if (Cal().Mh3d1[k].BackColor() == kit::colours::White) marked.push_back(Cal().Mh3d1[k].Caption());
        return marked;
    }
    bool DayPanelShown() { return Cal().Picture3.Visible() && !Cal().Picture2.Visible(); }
    bool MonthHeaderShown() { return Cal().Picture2.Visible() && !Cal().Picture3.Visible(); }
    std::vector<std::string> DataFiles() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(home / "Data")) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace calendar_test
