#pragma once

#include <cstdint>
#include <mutex>

#include "libFoundry/Error.h"
#include "libFoundry/Interrupted.h"
#include "logical/PublicInterface/HubError.h"

namespace corvane {

// How long a plug-in thread waits for the GUI thread to carry out a hub
// request. The GUI thread may itself be waiting on that plug-in, so an
// unbounded wait could deadlock both.
constexpr unsigned int kHubRequestWaitMs = 5000;

// What every request record shares: the event the asking thread waits on and
// the error pair. The asking thread and the hub's GUI-thread slot hand the
// record over through this state, so that a request the asker gave up on is
// never carried out afterwards.
class CHubRequest
{
public:
    CHubRequest(const CHubRequest&) = delete;
    CHubRequest& operator=(const CHubRequest&) = delete;

    void SetErrorCode(std::int32_t source, std::int32_t code);
    void SetErrorCode(HubError code);
    void GetErrorCode(std::int32_t& source, std::int32_t& code) const;
    // Copies the calling thread's last error into the record.
    void CopyLastError();

    // Asking side: true once the request was carried out; false, with a logged
    // error and (0, 530), when the GUI thread did not take it up in time.
    bool WaitForOutcome(unsigned int timeoutMs = kHubRequestWaitMs);

    // Hub side: false when the asker has already given up (do nothing then);
    // otherwise Finish must follow.
    bool Begin();
    // Wakes the asking side; called once per execution, on every path.
    void Finish();

protected:
    explicit CHubRequest(Foundry::Error::_ErrorCode initial = {});
    ~CHubRequest() = default;

private:
    enum class State
    {
        Queued,
        Running,
        Done,
        Abandoned,
    };

    Foundry::CInterrupted m_event;
    mutable std::mutex m_mutex;
    State m_eState = State::Queued;
    Foundry::Error::_ErrorCode m_error;
};

}  // namespace corvane
