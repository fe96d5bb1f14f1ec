#pragma once

#include <optional>

#include <QObject>
#include <QStringList>

#include "ui/CorvaApplication/ProgramProcess.h"

// Launches the stream-server program and talks to it through its shared
// segment: waits there for the ready text, reads the port the program
// listens on, and writes the exit request. The program is started detached;
// its process is kept, so that one that does not leave when asked, or is
// still running when this object goes, is ended. GUI thread only; the waits
// turn the event loop.
class StreamServer : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QString Key;
        // Handed to the program; the client's own start gives none.
        QStringList Arguments;
        Corvane::Polls ReadyPolls;
        Corvane::Polls PortPolls;
        Corvane::Polls QuitPolls;
        // After the exit request (or when asked to go at destruction), before it is made to.
        Corvane::Polls EndPolls;
    };
    static Settings DefaultSettings();

    explicit StreamServer(QObject* parent = nullptr);
    StreamServer(const Settings& settings, QObject* parent);
    ~StreamServer() override;

    // False when already started, for a null program or when it cannot be
    // launched. Counts as started once launched, ready text or not.
    bool Start(const QString& program);
    // The program's port, or 0 (none yet, below 20000, or an unreadable segment).
    quint32 GetPort();
    // Asks the program to exit and waits for its segment to go; a program
    // still running afterwards is ended. False when the segment was gone
    // before the request: the program is ended all the same.
    bool Quit();
    bool IsExist();
    bool IsStarted() const { return m_bStarted; }
    // The program's process while started; 0 before.
    qint64 GetProcessId() const { return m_nPid; }

private:
    bool IsSegmentReady();
    // Empty while no segment could be attached.
    std::optional<quint32> ReadPortValue(bool& unreadable);
    bool SendExitRequest();
    void EndProgram(int firstSignal);

    Settings m_settings;
    bool m_bStarted = false;
    QString m_strProgram;
    qint64 m_nPid = 0;
};
