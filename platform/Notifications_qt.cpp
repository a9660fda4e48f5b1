// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Notifications.h"

#include "platform/Files.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// An address of no kind the bus library knows: every connection to it fails at once.
constexpr const char* kNoBus = "disabled:";

// A session that names no bus has nobody to show notifications; asked for one anyway, the bus
// library would start a bus of its own.
bool SessionHasABus() {
    if (const std::optional<std::string> address = Environment("DBUS_SESSION_BUS_ADDRESS")) return *address != kNoBus;
    const std::optional<std::string> runtime = Environment("XDG_RUNTIME_DIR");
    return runtime && files::Exists(*runtime + "/bus");
}

QDBusMessage Call(const QString& method) { return QDBusMessage::createMethodCall(kService, kPath, kInterface, method); }

void Send(const QDBusConnection& bus, const Notification& n, bool markup) {
    QDBusMessage notify = Call(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("de.kronavel.Kronavel"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(n.urgent ? 2 : 1));
    const std::string body = markup ? MarkupEscaped(n.body) : n.body;
    notify << QStringLiteral("Kronavel") << 0u << QStringLiteral("kronavel") << QString::fromStdString(n.summary)
           << QString::fromStdString(body) << QStringList() << hints << -1;
    // The answer, the notification's number, is of no use here: nothing waits for it.
    bus.send(notify);
}

}  // namespace

void StartNoSessionBus() {
    if (!SessionHasABus()) qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
}

void DesktopNotifier::Notify(const Notification& n) {
    if (!SessionHasABus()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // First what the service can show: a body it reads as markup must have its signs written as
    // entities. No service on the bus answers with an error, and then nothing is sent.
    auto* asking = new QDBusPendingCallWatcher(bus.asyncCall(Call(QStringLiteral("GetCapabilities"))),
                                               QCoreApplication::instance());
    QObject::connect(asking, &QDBusPendingCallWatcher::finished, asking, [bus, n](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) return;
        Send(bus, n, reply.value().contains(QStringLiteral("body-markup")));
    });
}

}  // namespace platform
