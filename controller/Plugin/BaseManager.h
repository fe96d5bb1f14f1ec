#pragma once

namespace corvane {

// A manager started once and stopped once: Init runs InitPrivate on a stopped
// manager, Uninit runs UninitPrivate on a started one; other calls do nothing.
class CBaseManager
{
public:
    void Init()
    {
        if (m_bStarted)
            return;
        InitPrivate();
        m_bStarted = true;
    }

    void Uninit()
    {
        if (!m_bStarted)
            return;
        UninitPrivate();
        m_bStarted = false;
    }

    bool IsStarted() const { return m_bStarted; }

protected:
    CBaseManager() = default;
    ~CBaseManager() = default;

    virtual void InitPrivate() = 0;
    virtual void UninitPrivate() = 0;

private:
    bool m_bStarted = false;
};

}  // namespace corvane
