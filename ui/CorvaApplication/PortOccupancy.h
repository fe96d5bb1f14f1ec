#pragma once

#include <functional>

#include <QString>

class QObject;

namespace Corvane {

// Whether another program holds a TCP port the client wants to listen on,
// and which one, so that a dialog can name it.
struct PortOccupancy
{
    enum class State
    {
        Free,     // the client could listen on it
        Used,     // another socket listens on it; owner names the program when it could be told
        Unknown,  // not a port, or listening failed for another reason (such as rights)
    };
    State state = State::Unknown;
    QString owner;
    qint64 ownerPid = 0;
};

// The process owning a TCP socket bound to the port, from the system's socket
// tables (procRoot + "/net/tcp" and "/net/tcp6") and the processes' open
// files; tablesRead is false when neither table could be read.
struct PortOwner
{
    bool tablesRead = false;
    QString name;
    qint64 pid = 0;
};
PortOwner FindPortOwner(quint16 port, const QString& procRoot = QStringLiteral("/proc"));

// Tries to listen on the port on all IPv4 addresses and, when another socket
// holds it, looks its owner up. Blocks for the look-up: call it off the GUI
// thread, as CheckPortOccupancyAsync does. Never reports a port free that it
// could not listen on.
PortOccupancy CheckPortOccupancy(unsigned int port, const QString& procRoot = QStringLiteral("/proc"));

// Runs CheckPortOccupancy on the thread pool and hands the result to done on
// context's thread; nothing is called once context is gone.
void CheckPortOccupancyAsync(unsigned int port, QObject* context, std::function<void(const PortOccupancy&)> done);

// The short form: false when the port is free (owner left as it was); true
// when it cannot be used, with owner set to the owning program's name, or
// empty when that could not be told.
bool IsPortUsed(unsigned int port, QString& owner);

}  // namespace Corvane
