#pragma once

namespace Foundry {

// A unit of work a message loop runs once on its thread and then destroys.
class CTask
{
public:
    CTask() = default;
    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;
    virtual ~CTask() = default;

    virtual void Exec() = 0;
};

// A task the loop runs after a delay, and again after each further delay for
// as long as it reports itself pending.
class CDelayTask : public CTask
{
public:
    virtual bool IsPending() const { return m_pending; }

protected:
    void SetPending(bool pending) { m_pending = pending; }

private:
    bool m_pending = true;
};

}  // namespace Foundry
