#include "logical/PublicInterface/HubRequest.h"

#include "libFoundry/Log.h"

namespace corvane {

CHubRequest::CHubRequest(Foundry::Error::_ErrorCode initial) : m_error(initial) {}

void CHubRequest::SetErrorCode(std::int32_t source, std::int32_t code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_error = {source, code};
}

void CHubRequest::SetErrorCode(HubError code)
{
    SetErrorCode(Foundry::Error::kSourceClient, static_cast<std::int32_t>(code));
}

void CHubRequest::GetErrorCode(std::int32_t& source, std::int32_t& code) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    source = m_error.source;
    code = m_error.code;
}

void CHubRequest::CopyLastError()
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    SetErrorCode(error.source, error.code);
}

bool CHubRequest::WaitForOutcome(unsigned int timeoutMs)
{
    if (m_event.Wait(timeoutMs))
        return true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_eState == State::Queued) {
            m_eState = State::Abandoned;
            m_error = {Foundry::Error::kSourceClient, static_cast<std::int32_t>(HubError::kRequestTimedOut)};
            FOUNDRY_LOG_ERROR("Vexl", "Network data hub request not taken up by the GUI thread within %u ms; failed.",
                              timeoutMs);
            return false;
        }
    }
    // The GUI thread is carrying it out right now: that ends without waiting
    // on anyone else.
    m_event.Wait();
    return true;
}

bool CHubRequest::Begin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_eState != State::Queued)
        return false;
    m_eState = State::Running;
    return true;
}

void CHubRequest::Finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_eState = State::Done;
    }
    m_event.Wakeup();
}

}  // namespace corvane
