// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Display.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>

namespace platform {

bool WaylandPlatformInstalled() {
    // Where the toolkit looks for its platform plugins: its own folder and QT_PLUGIN_PATH's.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    const QByteArray extra = qgetenv("QT_PLUGIN_PATH");
    if (!extra.isEmpty()) folders += QString::fromLocal8Bit(extra).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty()) return true;
    }
    return false;
}

bool WindowPositionsKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace platform
