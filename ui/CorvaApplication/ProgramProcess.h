#pragma once

#include <functional>

#include <QString>

namespace Corvane {

// How often a wait looks again, and how long it sleeps in between.
struct Polls
{
    int count;
    int intervalMs;
};

// Asks done until it holds, at most polls.count + 1 times, calling wait with
// polls.intervalMs between two asks; whether it held at last. wait is
// CorvaGUIToolkit::qWait to turn the event loop, a plain sleep where that is unsafe.
bool PollUntil(const Polls& polls, void (*wait)(int ms), const std::function<bool()>& done);

// Whether process pid runs program (its executable, links resolved). False
// for a process that has ended, is a zombie, or runs something else since
// its number was handed on.
bool IsRunningProgram(qint64 pid, const QString& program);

// Ends process pid while it runs program: firstSignal (0 for none: the
// process was already asked to leave), then SIGTERM, then SIGKILL, each
// followed by up to polls of waiting. True once it is gone. Sleeps without
// turning the event loop, so that it is safe in a destructor.
bool EndProgram(qint64 pid, const QString& program, int firstSignal, const Polls& polls);

}  // namespace Corvane
