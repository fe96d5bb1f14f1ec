#include "ui/MainWindow/Title/Intelligent/SearchWaitBound.h"

#include "libFoundry/Log.h"

namespace Corvane {

CSearchWaitBound::CSearchWaitBound(const char* logger, const char* what, std::function<void()> onCancel)
    : m_szLogger(logger), m_szWhat(what), m_onCancel(std::move(onCancel))
{
}

void CSearchWaitBound::Start(std::chrono::milliseconds limit)
{
    m_bCancel = false;
    m_limit = limit.count();
    m_deadline = (std::chrono::steady_clock::now() + limit).time_since_epoch().count();
}

void CSearchWaitBound::Cancel()
{
    m_bCancel = true;
    if (m_onCancel)
        m_onCancel();
}

void CSearchWaitBound::Lower()
{
    m_bCancel = false;
}

bool CSearchWaitBound::IsCancelled()
{
    if (m_bCancel)
        return true;
    if (std::chrono::steady_clock::now().time_since_epoch().count() < m_deadline)
        return false;
    FOUNDRY_LOG_ERROR(m_szLogger, "The %s ran out of its %lld ms; the searches still running are stopped.", m_szWhat,
                      static_cast<long long>(m_limit.load()));
    Cancel();
    return true;
}

}  // namespace Corvane
