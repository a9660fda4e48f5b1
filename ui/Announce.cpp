// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announce.h"

#include "ui/Accessible.h"
#include "ui/Form.h"

#include <QWidget>

namespace kit {

void Announce(Form& window, const std::string& text) {
    QWidget* host = window.Host();
    // One notification per window, a pixel in its corner that shows nothing and takes no press:
    // shown again, a screen reader reads it.
    auto* note = host->findChild<QWidget*>(QStringLiteral("kvAnnouncement"), Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QWidget(host);
        note->setObjectName(QStringLiteral("kvAnnouncement"));
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setGeometry(0, 0, 1, 1);
        SetAccessibleKind(note, AccessibleKind::Notification);
    }
    note->hide();
    note->setAccessibleName(QString::fromStdString(text));
    note->show();
}

}  // namespace kit
