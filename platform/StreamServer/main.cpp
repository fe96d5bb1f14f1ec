// A stand-in for the stream-server program, speaking the client's side of
// its shared segment: it makes the segment, listens on a loopback port of
// 20000 or more and writes it at byte 100, writes the ready text at byte 0,
// and leaves, removing the segment, once the client's exit request is there.
//   StreamServerApp [--key KEY] [--poll-ms MS]

#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSharedMemory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr char kReadyText[] = "StreamServerApp has Inited";
constexpr char kExitRequest[] = "from-Corvane-shared-exit";
constexpr int kPortOffset = 100;
constexpr int kSegmentSize = 1024;
constexpr quint16 kLowestPort = 20000;

// The system's choice of port when it is high enough, else the first free one from 20000.
bool ListenOnLoopback(QTcpServer& server)
{
    if (server.listen(QHostAddress::LocalHost, 0) && server.serverPort() >= kLowestPort)
        return true;
    server.close();
    for (quint32 port = kLowestPort; port <= 65535; ++port) {
        if (server.listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
            return true;
    }
    return false;
}

bool MakeSegment(QSharedMemory& memory, quint32 port)
{
    // A segment left by a stand-in that was killed is taken over.
    if (!memory.create(kSegmentSize) &&
        !(memory.error() == QSharedMemory::AlreadyExists && memory.attach() && memory.size() >= kSegmentSize))
        return false;
    memory.lock();
    char* data = static_cast<char*>(memory.data());
    std::memset(data, 0, kSegmentSize);
    std::memcpy(data + kPortOffset, &port, sizeof(port));
    std::memcpy(data, kReadyText, sizeof(kReadyText));
    memory.unlock();
    return true;
}

bool IsExitRequested(QSharedMemory& memory)
{
    memory.lock();
    const bool requested = std::memcmp(memory.data(), kExitRequest, sizeof(kExitRequest)) == 0;
    memory.unlock();
    return requested;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption keyOption("key", "Shared segment key.", "key", "Corvane-shared");
    const QCommandLineOption pollOption("poll-ms", "How often the exit request is looked for.", "ms", "20");
    parser.addOptions({keyOption, pollOption});
    parser.process(app);

    QTcpServer server;
    if (!ListenOnLoopback(server)) {
        qCritical("StreamServerApp: no loopback port from %u is free.", kLowestPort);
        return 1;
    }
    // Each connection is greeted and closed: the client reads nothing more.
    QObject::connect(&server, &QTcpServer::newConnection, [&server]() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write("StreamServerApp\n");
            socket->disconnectFromHost();
        }
    });
    QSharedMemory memory(parser.value(keyOption));
    if (!MakeSegment(memory, server.serverPort())) {
        qCritical("StreamServerApp: segment %s: %s", qUtf8Printable(memory.key()),
                  qUtf8Printable(memory.errorString()));
        return 1;
    }
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&memory, &app]() {
        if (!IsExitRequested(memory))
            return;
        // The last to detach removes the segment: the client never stays attached.
        memory.detach();
        app.quit();
    });
    poll.start(parser.value(pollOption).toInt());
    return app.exec();
}
