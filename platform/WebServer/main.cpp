// A stand-in for the stand-alone web server, as far as the client uses it:
// it serves a plain page on a loopback port and keeps its process number in
// a pid file, and "-s stop" ends the one that runs.
//   WebServer --port PORT [--pid-file PATH]     serve
//   WebServer -s stop [--pid-file PATH]         stop the server; none running is no error
// The pid file defaults to WebServer.pid beside the program.

#include <signal.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Ours, by its executable: a stale pid file may name another program by now.
bool RunsThisProgram(qint64 pid)
{
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
    return pid > 0 && !exe.isEmpty() && exe == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

int Stop(const QString& pidFile)
{
    QFile file(pidFile);
    const qint64 pid = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    file.close();
    if (RunsThisProgram(pid)) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        for (int poll = 0; poll < 200 && RunsThisProgram(pid); ++poll)
            QThread::msleep(10);
        if (RunsThisProgram(pid)) {
            qCritical("WebServer: process %lld does not stop.", pid);
            return 1;
        }
    }
    QFile::remove(pidFile);
    return 0;
}

int Serve(quint16 port, const QString& pidFile, QCoreApplication& app)
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, port)) {
        qCritical("WebServer: port %u: %s", port, qUtf8Printable(server.errorString()));
        return 1;
    }
    QSaveFile file(pidFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(qint64(::getpid())) + '\n') < 0 ||
        !file.commit()) {
        qCritical("WebServer: pid file %s: %s", qUtf8Printable(pidFile), qUtf8Printable(file.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, [&server]() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                socket->readAll();
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 10\r\n\r\nWebServer\n");
                socket->disconnectFromHost();
            });
        }
    });
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption signalOption("s", "Signal to the running server: stop.", "signal");
    const QCommandLineOption portOption("port", "Loopback port to serve on.", "port");
    const QCommandLineOption pidOption("pid-file", "Pid file.", "path",
                                       QCoreApplication::applicationDirPath() + "/WebServer.pid");
    parser.addOptions({signalOption, portOption, pidOption});
    parser.process(app);

    const QString pidFile = parser.value(pidOption);
    if (parser.isSet(signalOption)) {
        if (parser.value(signalOption) != QLatin1String("stop")) {
            qCritical("WebServer: unknown signal %s", qUtf8Printable(parser.value(signalOption)));
            return 2;
        }
        return Stop(pidFile);
    }
    bool isPort = false;
    const uint port = parser.value(portOption).toUInt(&isPort);
    if (!isPort || port == 0 || port > 65535) {
        qCritical("WebServer: --port takes a port from 1 to 65535.");
        return 2;
    }
    return Serve(static_cast<quint16>(port), pidFile, app);
}
