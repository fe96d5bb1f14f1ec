#pragma once

// What a started client runs on the checked databases of the data directory:
// its managers and the public client controller, from construction to
// destruction.

#include "Dataloom/PublicClientController.h"
#include "RunningLoops.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/System/SystemManager.h"
#include "support/FewPasswordRounds.h"

namespace corvane::test {

class CStartedClient
{
public:
    CStartedClient()
    {
        Manager()->InitManager();
        LocalData()->InitManager();
        m_controller.InitController(&m_systemManager, &m_localData, &m_alarmCenter, nullptr);
    }

    ~CStartedClient()
    {
        m_controller.UninitController();
        LocalData()->UninitManager();
        Manager()->UninitManager();
    }

    CStartedClient(const CStartedClient&) = delete;
    CStartedClient& operator=(const CStartedClient&) = delete;

    static CSystemManager* Manager() { return Foundry::CSingleton<CSystemManager>::Instance(); }
    static CUserConfig* Users() { return Manager()->GetUserConfig(); }
    static CLocalDataManager* LocalData() { return Foundry::CSingleton<CLocalDataManager>::Instance(); }

    CPublicClientController& Controller() { return m_controller; }

private:
    CRunningLoops m_loops;
    CFewPasswordRounds m_passwordRounds;
    CSystemManagerDelegate m_systemManager;
    CLocalDataManagerDelegate m_localData;
    CAlarmCenterDelegate m_alarmCenter;
    CPublicClientController m_controller;
};

}  // namespace corvane::test
