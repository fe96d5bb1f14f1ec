#pragma once

#include "logical/PublicInterface/IClientAppPluginAPI.h"

namespace corvane {

// An application plug-in whose pages find the client's objects themselves:
// it keeps none of the managers the host hands over, and has no database.
class CSelfWiredClientAppPlugin : public IClientAppPluginAPI
{
public:
    void SetGroupManager(IGroupManager*) override {}
    void SetAlarmCenter(IAlarmCenter*) override {}
    void SetSystemManager(ISystemManager*) override {}
    void SetLocalDataManager(ILocalDataManager*) override {}
    void SetViewManager(IViewManager*) override {}
    void SetMarbDeviceManager(IAbstractMarbDeviceManager*) override {}
    void SetSkyletManager(IAbstractSkyletManager*) override {}
    void SetTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager*) override {}
    void SetFerrantDeviceManager(IAbstractFerrantDeviceManager*) override {}
    void SetUpgradeServerManager(IAbstractUpgradeServerManager*) override {}
    IAbstractDBOperation* GetDBOperation() override { return nullptr; }
};

}  // namespace corvane
