#pragma once

#include <utility>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "platform/Dataloom/ClientControllerSite.h"

namespace corvane_bench {

// The process's client controller over the live-view tests' operator, who
// holds every right, for the benchmarks of video windows. Init once the
// site stands, Close before the site is reset.
class CLiveViewBenchClient
{
public:
    CLiveViewBenchClient() = default;
    ~CLiveViewBenchClient() { Close(); }

    CLiveViewBenchClient(const CLiveViewBenchClient&) = delete;
    CLiveViewBenchClient& operator=(const CLiveViewBenchClient&) = delete;

    void Init()
    {
        m_operator.everyRight = true;
        Client()->InitController(&m_system, &m_localData, nullptr, nullptr);
        m_bInitialised = true;
    }

    // The controller goes; the site is the caller's to reset after.
    void Close()
    {
        if (!std::exchange(m_bInitialised, false))
            return;
        Client()->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    }

private:
    static CPublicClientController* Client()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    client_controller_site::COperationLog m_log;
    client_controller_site::COperator m_operator;
    client_controller_site::CConfiguredSystem m_system{m_operator};
    client_controller_site::CLocalRecords m_localData{&m_log};
    bool m_bInitialised = false;
};

}  // namespace corvane_bench
