#include "ui/CorvaApplication/ProgramProcess.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <QProcess>
#include <QStandardPaths>

namespace corvane::test {
namespace program_process_test {

using Corvane::EndProgram;
using Corvane::IsRunningProgram;

// Few polls: a process that outlasts them is made to go all the same.
const Corvane::Polls kQuick{50, 2};

// A sleep that ignores the signals given, as a program that will not leave.
class Sleeper
{
public:
    explicit Sleeper(const char* ignored)
    {
        m_process.start("sh", {"-c", QStringLiteral("trap '' %1; exec sleep 1000").arg(ignored)});
        m_process.waitForStarted();
        m_strSleep = QStandardPaths::findExecutable("sleep");
        // sh has become sleep once the exec is done.
        for (int poll = 0; poll < 5000 && !IsRunningProgram(Pid(), m_strSleep); ++poll)
            m_process.waitForFinished(2);
    }
    ~Sleeper()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    qint64 Pid() const { return m_process.processId(); }
    const QString& Program() const { return m_strSleep; }

private:
    QProcess m_process;
    QString m_strSleep;
};

TEST(ProgramProcessTest, AProgramIsEndedWhateverSignalsItIgnores)
{
    const struct
    {
        const char* ignored;
    } cases[] = {{"HUP"}, {"QUIT"}, {"QUIT TERM"}};
    for (const auto& test : cases) {
        Sleeper sleeper(test.ignored);
        ASSERT_TRUE(IsRunningProgram(sleeper.Pid(), sleeper.Program())) << test.ignored;
        EXPECT_TRUE(EndProgram(sleeper.Pid(), sleeper.Program(), SIGQUIT, kQuick)) << test.ignored;
        EXPECT_FALSE(IsRunningProgram(sleeper.Pid(), sleeper.Program())) << test.ignored;
    }
}

TEST(ProgramProcessTest, AProcessRunningAnotherProgramIsLeftAlone)
{
    Sleeper sleeper("HUP");
    const QString other = QStandardPaths::findExecutable("true");
    EXPECT_FALSE(IsRunningProgram(sleeper.Pid(), other));
    EXPECT_TRUE(EndProgram(sleeper.Pid(), other, SIGTERM, kQuick)) << "nothing of that program runs there";
    EXPECT_TRUE(IsRunningProgram(sleeper.Pid(), sleeper.Program()));
    EXPECT_FALSE(IsRunningProgram(0, sleeper.Program()));
    EXPECT_FALSE(IsRunningProgram(sleeper.Pid(), QString()));
}

}  // namespace program_process_test
}  // namespace corvane::test
