// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/application_bus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QUrl>
#include <QVariantMap>
#include <optional>

#include "platform/qt/session_bus.h"

namespace platform {
namespace {

// "org.example.App" is served at "/org/example/App".
QString ObjectPath(const QString& appId) { return '/' + QString(appId).replace('.', '/').replace('-', '_'); }

// The path of a local file URI, its percent-escapes turned back into bytes, so that a name in
// any encoding arrives as it is on disk; nothing for any other URI.
std::string LocalPath(const QString& uri) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !(url.host().isEmpty() || url.host() == "localhost"))
        return {};
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!path.startsWith('/') || path.contains('\0')) return {};
    return path.toStdString();
}

class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(ApplicationBus* bus) : QDBusAbstractAdaptor(bus), m_bus(bus) {}

public slots:
    // Each call is answered at once; what it asks for follows from the event loop, so that a
    // message box it brings up cannot hold the caller or take the next call inside it.
    void Activate(const QVariantMap& platformData) { Activation(platformData); }
    // The files, then the window forward with the launch's token, if any.
    void Open(const QStringList& uris, const QVariantMap& platformData) {
        for (const QString& uri : uris)
            if (const std::string path = LocalPath(uri); !path.empty())
                QMetaObject::invokeMethod(m_bus, [bus = m_bus, path] { emit bus->OpenRequested(path); }, Qt::QueuedConnection);
        if (!ActivationToken(platformData).empty()) Activation(platformData);
    }
    // "show-due" with a list's path: a reminder was clicked, in tvk remind --wait.
    void ActivateAction(const QString& action, const QVariantList& parameters, const QVariantMap&) {
        if (action != QLatin1String("show-due") || parameters.size() != 1) return;
        const QByteArray path = parameters.front().toString().toUtf8();
        if (!path.startsWith('/') || path.contains('\0')) return;
        QMetaObject::invokeMethod(m_bus, [bus = m_bus, path = path.toStdString()] { emit bus->ShowDueRequested(path); },
                                  Qt::QueuedConnection);
    }

private:
    // Wayland launchers give "activation-token", X11 ones "desktop-startup-id".
    static std::string ActivationToken(const QVariantMap& platformData) {
        for (const char* key : {"activation-token", "desktop-startup-id"})
            if (const QString token = platformData.value(QLatin1String(key)).toString(); !token.isEmpty())
                return token.toStdString();
        return {};
    }
    void Activation(const QVariantMap& platformData) {
        QMetaObject::invokeMethod(
            m_bus, [bus = m_bus, token = ActivationToken(platformData)] { emit bus->ActivateRequested(token); },
            Qt::QueuedConnection);
    }

    ApplicationBus* m_bus;
};

}  // namespace

ApplicationBus::ApplicationBus(QObject* parent) : QObject(parent) { new ApplicationAdaptor(this); }

ApplicationBus::~ApplicationBus() {
    if (!m_bus) return;
    m_bus->unregisterService(m_appId);
    m_bus->unregisterObject(ObjectPath(m_appId));
}

bool ApplicationBus::Register(const QString& appId) {
    std::optional<QDBusConnection> found = SessionBus();
    if (!found || !found->isConnected()) return false;
    QDBusConnection& bus = *found;
    if (!bus.registerObject(ObjectPath(appId), this, QDBusConnection::ExportAdaptors)) return false;
    // Only the copy that holds the instance lock gets here, so the name is not queued for.
    if (bus.interface()->registerService(appId, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement) !=
        QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(ObjectPath(appId));
        return false;
    }
    m_appId = appId;
    m_bus = bus;
    return true;
}

}  // namespace platform

#include "application_bus.moc"
