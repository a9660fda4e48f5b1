// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kit {
namespace {
// A function-local static, so the presenter exists at first use from any file; it is empty until
// SetMessagePresenter sets one.
MessagePresenter& Presenter() {
    static MessagePresenter presenter;
    return presenter;
}
Pointer currentPointer = Pointer::Default;
}  // namespace

void SetMessagePresenter(MessagePresenter p) { Presenter() = std::move(p); }

Answer MsgBox(const MessageRequest& r) {
    // A set presenter answers instead of the box, and nothing is shown.
    if (Presenter()) return Presenter()(r);
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(r.title));
    box.setText(QString::fromStdString(r.prompt));
    switch (r.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (r.buttons == Buttons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        box.setDefaultButton(r.defaultAnswer == Answer::Yes ? yes : no);
        // Escape and closing the box choose No; any answer other than the Yes button returns No.
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    // Every other Buttons value gets one Ok button, and Ok is returned however the box closes.
    box.addButton(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

void SetAppPointer(Pointer p) {
    if (p == currentPointer) return;
    // The override this code pushed earlier is popped before the next is pushed, so at most one
    // stays on Qt's cursor stack. Busy then ArrowBusy restores the wait cursor, then sets the busy
    // one; Default pushes nothing.
    if (currentPointer != Pointer::Default) QApplication::restoreOverrideCursor();
    currentPointer = p;
    if (p == Pointer::Busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (p == Pointer::ArrowBusy) QApplication::setOverrideCursor(Qt::BusyCursor);
}

Pointer AppPointer() { return currentPointer; }

}  // namespace kit
