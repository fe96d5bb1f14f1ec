#include "Portico/ExceptionDispatcher.h"

#include <functional>
#include <future>
#include <memory>

#include "SimulatedSite/Site.h"
#include "libFoundry/Task.h"

namespace Portico::details {

namespace {

class CFunctionTask : public Foundry::CTask
{
public:
    explicit CFunctionTask(std::function<void()> function) : m_fnFunction(std::move(function)) {}
    void Exec() override { m_fnFunction(); }

private:
    std::function<void()> m_fnFunction;
};

}  // namespace

CExceptionDispatcher& CExceptionDispatcher::Instance()
{
    static CExceptionDispatcher dispatcher;
    return dispatcher;
}

CExceptionDispatcher::CExceptionDispatcher()
{
    m_loop.Start();
    simsite::CSite::Instance()->AddExceptionListener([this](const simsite::ExceptionEvent& event) { Post(event); });
}

void CExceptionDispatcher::SetCallBack(ExceptionCallBack callback, void* userData)
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    m_pfnCallback = callback;
    m_pUserData = userData;
}

void CExceptionDispatcher::WaitDelivered()
{
    std::promise<void> delivered;
    m_loop.PostTask(std::make_unique<CFunctionTask>([&delivered] { delivered.set_value(); }));
    delivered.get_future().wait();
}

void CExceptionDispatcher::Post(const simsite::ExceptionEvent& event)
{
    m_loop.PostTask(std::make_unique<CFunctionTask>([this, event] { Deliver(event); }));
}

void CExceptionDispatcher::Deliver(const simsite::ExceptionEvent& event)
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    if (m_pfnCallback)
        m_pfnCallback(event.source, event.type, event.loginID, event.handle, m_pUserData);
}

}  // namespace Portico::details
