#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace Corvane {

// Tells whether another client already runs for the same user and the same
// data directory, through a local socket that the first client listens on.
// Two users, or two data directories of one user, never see each other. A
// socket left behind by a client that crashed is removed and taken over.
// Nothing is passed to the running client. GUI thread.
class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    CSingleInstance(const QString& id, const QString& dataDirectory, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // True when another client holds the name. Otherwise this one listens on
    // it from now on (also when the socket could not be made at all: that is
    // logged and the start goes on).
    bool IsRunning();
    bool IsListening() const;
    QString GetServerName() const { return m_strServerName; }

    // The socket's name: the id, the user and the data directory, hashed.
    static QString ServerName(const QString& id, const QString& dataDirectory);

private:
    bool AnotherListens() const;
    void Listen();

    QString m_strServerName;
    QLocalServer* m_pServer = nullptr;
};

}  // namespace Corvane
