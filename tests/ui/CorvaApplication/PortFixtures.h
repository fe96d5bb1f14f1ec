#pragma once

#include <memory>

#include <QFile>
#include <QString>
#include <QTcpServer>
#include <QToolTip>

namespace corvane::test {

// A port this test process listens on, as another program would.
class CHeldPort
{
public:
    CHeldPort() { m_server.listen(QHostAddress::AnyIPv4, 0); }
    bool IsHeld() const { return m_server.isListening(); }
    QString Text() const { return QString::number(m_server.serverPort()); }

    // What the port test names as the owner: this process.
    static QString OwnerName()
    {
        QFile comm(QStringLiteral("/proc/self/comm"));
        return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
    }

private:
    QTcpServer m_server;
};

// A port nobody listens on, at or above from.
inline QString FreePort(quint16 from)
{
    for (quint16 port = from; port != 0; ++port) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::AnyIPv4, port))
            return QString::number(port);
    }
    return QString();
}

// A port nobody listens on, chosen by the system and other than besides.
// Tests running side by side in other processes get other ports, where a
// search from a fixed port would hand them all the same one.
inline QString FreePort(const QString& besides = QString())
{
    for (;;) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::AnyIPv4, 0))
            return QString();
        const QString port = QString::number(probe.serverPort());
        if (port != besides)
            return port;
    }
}

// The text of the balloon tip last shown; the next test starts without one.
inline QString BalloonText()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

inline void HideBalloon()
{
    QToolTip::showText(QPoint(), QString());
}

}  // namespace corvane::test
