// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after an action: the windows are frames called by their titles,
// the calendar's grid names what led to the day it marks, the note boxes their day, and the
// stopwatch and a ringing alarm say so once, by a notification of their window.
#include "tests/windows/AppFixture.h"

#include "calendar/Kalender.h"
#include "options/Opti.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <filesystem>

namespace {

// The notifications a window shows to a screen reader, as "window|text", each time one shows.
class NotificationWatch final : public QObject {
public:
    std::vector<std::string> heard;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() != QEvent::Show || !w) return false;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && i->role() == QAccessible::Notification)
            heard.push_back(w->parentWidget()->objectName().toStdString() + "|" +
                            i->text(QAccessible::Name).toStdString());
        return false;
    }
};

class Heard : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::filesystem::create_directory(home / "Data");
        qApp->installEventFilter(&watch_);
    }
    void TearDown() override {
        qApp->removeEventFilter(&watch_);
        AppFixture::TearDown();
    }
    std::vector<std::string>& Notifications() { return watch_.heard; }
    static void Settle() {
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    static void PressByKey(kit::Control& c) {
        ASSERT_TRUE(c.SetFocus()) << c.Name();
        Settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        Settle();
    }
    static QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    // The description a screen reader hears of the grid's current day.
    static std::string CurrentDayHeard(Kalender& cal) {
        return Of(cal.Mh3d1[cal.MarkedCell].Widget())->text(QAccessible::Description).toStdString();
    }

private:
    NotificationWatch watch_;
};

TEST_F(Heard, EveryWindowIsAFrameCalledByItsTitle) {
    Start({2026, 3, 5, 10, 0, 0, 0}, "[Position]\nKalender=1\nOptions=1\n");
    frmClock& face = Forms::Clock();
    face.Timer1.Fire();
    QAccessibleInterface* frame = Of(face.Host());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), face.Caption());
    EXPECT_NE(face.Caption().find("05.März 2026"), std::string::npos) << face.Caption();
    EXPECT_EQ(Of(Forms::Calendar().Host())->role(), QAccessible::Window);
    EXPECT_EQ(Of(Forms::Calendar().Host())->text(QAccessible::Name), "Kalender");
    EXPECT_EQ(Of(Forms::Options().Host())->text(QAccessible::Name), "Optionen");
}

TEST_F(Heard, TheGridSaysASearchFoundNothingAndADeletedEntryAndTheBoxesTheirDay) {
    testing_support::WriteFile(home / "Data/05-03-2026.dat", "[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r\n");
    Start({2026, 3, 5, 10, 0, 0, 0}, "[Position]\nKalender=1\n");
    Kalender& cal = Forms::Calendar();
    EXPECT_EQ(Of(cal.Text1.Widget())->text(QAccessible::Description), "Donnerstag, 5. März 2026");
    // Nothing after today: the end of the range is shown, and heard as what it is.
    PressByKey(cal.Command2[1]);
    EXPECT_TRUE(cal.DayGrid.HasFocus());
    EXPECT_EQ(CurrentDayHeard(cal), "Kein weiterer Eintrag bis 2031: Mittwoch, 31. Dezember 2031, kein Eintrag");
    EXPECT_EQ(Of(cal.Text1.Widget())->text(QAccessible::Description), "Mittwoch, 31. Dezember 2031");
    // Back to today's entry, then deleted.
    PressByKey(cal.Command1);
    EXPECT_EQ(CurrentDayHeard(cal), "Donnerstag, 5. März 2026, mit Eintrag");
    kit::SetMessagePresenter([](const kit::MessageRequest&) { return kit::Answer::Yes; });
    PressByKey(cal.Command3);
    EXPECT_TRUE(cal.DayGrid.HasFocus());
    EXPECT_EQ(CurrentDayHeard(cal), "Eintrag gelöscht: Donnerstag, 5. März 2026, kein Eintrag");
    EXPECT_EQ(Of(cal.Text1.Widget())->text(QAccessible::Description), "kein Tag gewählt");
    // Said once: the next day is heard plainly.
    QTest::keyClick(cal.DayGrid.Widget(), Qt::Key_Right);
    EXPECT_EQ(CurrentDayHeard(cal), "Freitag, 6. März 2026, kein Eintrag");
}

TEST_F(Heard, TheStopwatchAndARingingAlarmAreHeardOnce) {
    Start({2026, 3, 5, 10, 0, 0, 0}, "[Position]\nOptions=1\n");
    Opti& o = Forms::Options();
    PressByKey(o.cmdTimer);
    clock.Set({2026, 3, 5, 10, 0, 5, 300});
    Forms::Clock().Timer3.Fire();
    PressByKey(o.cmdTimer);
    const std::string stoppedAt = o.lblTimer.Caption();
    ASSERT_FALSE(stoppedAt.empty());
    PressByKey(o.cmdTimer);
    EXPECT_EQ(Notifications(),
              (std::vector<std::string>{"Opti|gestartet", "Opti|gestoppt bei " + stoppedAt, "Opti|zurückgesetzt"}));
    Notifications().clear();
    o.SetAlarmTime("10:01");
    for (int second : {0, 1, 2}) TickTo({2026, 3, 5, 10, 1, second, 0});
    EXPECT_EQ(Notifications(), std::vector<std::string>{"frmClock|Alarm 10:01"});
}

}  // namespace
