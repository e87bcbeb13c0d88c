// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/desktop_notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/core/application_ids.h"
#include "platform/qt/session_bus.h"

namespace platform {
namespace {
// Shows notifications through the session bus without ever waiting for an answer. The caller's tag
// comes back in Shown together with the id that the service gave, and that id is what Close takes
// and DefaultActionInvoked reports. Without a connected bus, requests are dropped silently.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage Call(const QString& method) { return QDBusMessage::createMethodCall(kService, kPath, kService, method); }
}  // namespace

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent), m_bus(SessionBus()) {
    if (m_bus && m_bus->isConnected())
        m_bus->connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                       SLOT(OnActionInvoked(uint, QString)));
}

void DesktopNotifications::Notify(const QString& summary, const QString& body, quint64 tag) {
    if (!m_bus || !m_bus->isConnected()) return;
    // Tests whether the answer is known, not what it is: a service without markup also takes this
    // path. Calls made before the first answer each ask for themselves.
    if (m_markup) {
        Send(summary, body, tag);
        return;
    }
    // The first notification asks what the service reads, so that a task's "<" or "&" shows as typed.
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(Call(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, summary, body, tag] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        // This notification is dropped and m_markup stays empty, so the next one asks again.
        if (reply.isError()) return;
        m_markup = reply.value().contains(QStringLiteral("body-markup"));
        Send(summary, body, tag);
    });
}

// m_markup must hold a value by now, as it is dereferenced below.
void DesktopNotifications::Send(const QString& summary, const QString& body, quint64 tag) {
    QDBusMessage call = Call(QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral(TARVIK_APP_ID)}};
    // The casts fix the D-Bus types of the arguments. Id 0 replaces no earlier notification,
    // actions go as pairs of key and label, and a timeout of -1 leaves the duration to the
    // service.
    call << QStringLiteral("Tarvik") << uint(0) << QStringLiteral(TARVIK_APP_ID) << summary
         << (*m_markup ? body.toHtmlEscaped() : body) << QStringList{QStringLiteral("default"), tr("Show")} << hints
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, tag] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (!reply.isError()) emit Shown(tag, reply.value());
    });
}

void DesktopNotifications::Close(uint id) {
    if (!m_bus || !m_bus->isConnected()) return;
    QDBusMessage call = Call(QStringLiteral("CloseNotification"));
    call << id;
    m_bus->asyncCall(call);
}

// The id is passed on unchecked, so receivers must match it against those from Shown. The key is
// the one that Send offers.
void DesktopNotifications::OnActionInvoked(uint id, const QString& action) {
    if (action == QLatin1String("default")) emit DefaultActionInvoked(id);
}

}  // namespace platform
