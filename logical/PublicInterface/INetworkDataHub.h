#pragma once

#include "libFoundry/ScopedRefptr.h"

namespace corvane {

struct AbstractMarbDeviceStruct;
class CDeleteCameraInterrupted;
class CDeleteCameraListInterrupted;
class CCreateCameraInterrupted;
class CModifyCameraInterrupted;
class CModifyCameraIndexInterrupted;
class CDeleteGroupInterrupted;
class CCreateGroupInterrupted;
class CModifyGroupInterrupted;
class CModifyGroupIndexInterrupted;
class CCreateSMSInterrupted;
class CModifySMSInterrupted;
class CDeleteSMSInterrupted;
class CCreateUserInterrupted;
class CDeleteUserInterrupted;
class CModifyUserInterrupted;

// Requests from plug-in and SDK threads that must run on the GUI thread; each
// call queues its request and returns without waiting. A request record
// reports its outcome in the record and wakes the asker, who waits on it
// (CHubRequest::WaitForOutcome); called on the GUI thread, the record is
// complete when the call returns.
class INetworkDataHub
{
public:
    virtual ~INetworkDataHub() = default;

    // A node whose device element was removed from its device asks to be
    // deleted on the GUI thread, by group and ID (then by ID alone).
    virtual void DeleteCamera(unsigned int groupId, unsigned int cameraId) = 0;
    virtual void DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId) = 0;
    virtual void DeleteRegion(unsigned int groupId, unsigned int regionId) = 0;

    virtual void DeleteCamera(const Foundry::CScopedRefptr<CDeleteCameraInterrupted>& request) = 0;
    virtual void DeleteCameraList(const Foundry::CScopedRefptr<CDeleteCameraListInterrupted>& request) = 0;
    virtual void CreateCamera(const Foundry::CScopedRefptr<CCreateCameraInterrupted>& request) = 0;
    virtual void ModifyCamera(const Foundry::CScopedRefptr<CModifyCameraInterrupted>& request) = 0;
    virtual void ModifyCameraIndex(const Foundry::CScopedRefptr<CModifyCameraIndexInterrupted>& request) = 0;
    virtual void DeleteGroup(const Foundry::CScopedRefptr<CDeleteGroupInterrupted>& request) = 0;
    virtual void CreateGroup(const Foundry::CScopedRefptr<CCreateGroupInterrupted>& request) = 0;
    virtual void ModifyGroup(const Foundry::CScopedRefptr<CModifyGroupInterrupted>& request) = 0;
    virtual void ModifyGroupIndex(const Foundry::CScopedRefptr<CModifyGroupIndexInterrupted>& request) = 0;
    virtual void CreateSMS(const Foundry::CScopedRefptr<CCreateSMSInterrupted>& request) = 0;
    virtual void ModifySMS(const Foundry::CScopedRefptr<CModifySMSInterrupted>& request) = 0;
    virtual void DeleteSMS(const Foundry::CScopedRefptr<CDeleteSMSInterrupted>& request) = 0;
    virtual void CreateUser(const Foundry::CScopedRefptr<CCreateUserInterrupted>& request) = 0;
    virtual void DeleteUser(const Foundry::CScopedRefptr<CDeleteUserInterrupted>& request) = 0;
    virtual void ModifyUser(const Foundry::CScopedRefptr<CModifyUserInterrupted>& request) = 0;

    virtual void LogoutDevice(const AbstractMarbDeviceStruct& device) = 0;
    virtual void RefreshDeviceOnlineState(const AbstractMarbDeviceStruct& device) = 0;
};

}  // namespace corvane
