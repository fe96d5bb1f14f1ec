#pragma once

#include <functional>
#include <utility>

#include <QString>

#include "Dataloom/HandOver.h"

namespace corvane::test {

// Ends the work at the k-th step of a hand-over as a kill would: nothing
// after it runs, and what it left on the disk stays for the next start.
struct Killed
{
};

class KillAtStep
{
public:
    explicit KillAtStep(int step)
    {
        Dataloom::HandOver::SetStepHook([this, step](const QString& name) {
            if (++m_nSteps == step) {
                m_strStep = name;
                throw Killed{};
            }
        });
    }
    ~KillAtStep() { Dataloom::HandOver::SetStepHook({}); }
    KillAtStep(const KillAtStep&) = delete;
    KillAtStep& operator=(const KillAtStep&) = delete;

    // The step the work ended at; empty when it ran to its end.
    QString Step() const { return m_strStep; }

private:
    int m_nSteps = 0;
    QString m_strStep;
};

// Runs the step hook once at the step of that name.
class AtStep
{
public:
    AtStep(const QString& step, std::function<void()> action)
    {
        Dataloom::HandOver::SetStepHook([this, step, action = std::move(action)](const QString& name) {
            if (name == step) {
                m_bReached = true;
                action();
            }
        });
    }
    ~AtStep() { Dataloom::HandOver::SetStepHook({}); }
    AtStep(const AtStep&) = delete;
    AtStep& operator=(const AtStep&) = delete;

    bool Reached() const { return m_bReached; }

private:
    bool m_bReached = false;
};

}  // namespace corvane::test
