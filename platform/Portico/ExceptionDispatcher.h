#pragma once

#include <mutex>

#include "Portico/Portico.h"
#include "libFoundry/MessageLoopWorkThread.h"

namespace simsite {
struct ExceptionEvent;
}

namespace Portico::details {

// Takes the site's exception notifications and delivers them, in the order
// raised, to the registered callback on the gateway's own thread.
class CExceptionDispatcher
{
public:
    static CExceptionDispatcher& Instance();

    void SetCallBack(ExceptionCallBack callback, void* userData);
    void WaitDelivered();

private:
    CExceptionDispatcher();

    void Post(const simsite::ExceptionEvent& event);
    void Deliver(const simsite::ExceptionEvent& event);

    // Held while the callback runs, so that replacing it waits for a running
    // call; recursive because the callback may replace itself.
    std::recursive_mutex m_callbackMutex;
    ExceptionCallBack m_pfnCallback = nullptr;
    void* m_pUserData = nullptr;
    Foundry::CMessageLoopWorkThread m_loop{"Portico"};
};

}  // namespace Portico::details
