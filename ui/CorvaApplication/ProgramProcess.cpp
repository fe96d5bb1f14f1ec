#include "ui/CorvaApplication/ProgramProcess.h"

#include <signal.h>

#include <QFileInfo>
#include <QThread>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

void Sleep(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace

bool PollUntil(const Polls& polls, void (*wait)(int ms), const std::function<bool()>& done)
{
    for (int poll = 0; poll < polls.count; ++poll) {
        if (done())
            return true;
        wait(polls.intervalMs);
    }
    return done();
}

bool IsRunningProgram(qint64 pid, const QString& program)
{
    if (pid <= 0 || program.isEmpty())
        return false;
    // The link of a zombie or of an ended process no longer resolves.
    const QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
    return !running.isEmpty() && running == QFileInfo(program).canonicalFilePath();
}

bool EndProgram(qint64 pid, const QString& program, int firstSignal, const Polls& polls)
{
    for (const int signal : {firstSignal, int(SIGTERM), int(SIGKILL)}) {
        if (!IsRunningProgram(pid, program))
            return true;
        if (signal != 0 && ::kill(static_cast<pid_t>(pid), signal) != 0)
            continue;
        if (PollUntil(polls, Sleep, [&]() { return !IsRunningProgram(pid, program); }))
            return true;
        FOUNDRY_LOG_WARN(corvane::loggers::kApplication, "%s (process %lld) is still running after signal %d.",
                         qUtf8Printable(program), pid, signal);
    }
    return !IsRunningProgram(pid, program);
}

}  // namespace Corvane
