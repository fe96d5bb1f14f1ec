#include "logical/PublicInterface/NetworkDataHub.h"

#include "logical/PublicInterface/AbstractMarbDeviceStructMetaType.h"

#include <QThread>
#include <utility>

#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/CreateCameraInterrupted.h"
#include "logical/PublicInterface/CreateGroupInterrupted.h"
#include "logical/PublicInterface/CreateSMSInterrupted.h"
#include "logical/PublicInterface/CreateUserInterrupted.h"
#include "logical/PublicInterface/DeleteCameraInterrupted.h"
#include "logical/PublicInterface/DeleteCameraListInterrupted.h"
#include "logical/PublicInterface/DeleteGroupInterrupted.h"
#include "logical/PublicInterface/DeleteSMSInterrupted.h"
#include "logical/PublicInterface/DeleteUserInterrupted.h"
#include "logical/PublicInterface/ModifyCameraIndexInterrupted.h"
#include "logical/PublicInterface/ModifyCameraInterrupted.h"
#include "logical/PublicInterface/ModifyGroupIndexInterrupted.h"
#include "logical/PublicInterface/ModifyGroupInterrupted.h"
#include "logical/PublicInterface/ModifySMSInterrupted.h"
#include "logical/PublicInterface/ModifyUserInterrupted.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

namespace corvane {

namespace {

CGroupManager& Groups()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

CSMSManager& NetworkDataHubServers()
{
    return *Foundry::CSingleton<CSMSManager>::Instance();
}

CUserConfig& Users()
{
    return *Foundry::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

CInterfaceSet& NetworkDataHubRegistry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

// The group of a request, or null with (0, 211) in the record.
CGroupManager::GroupPtr FindGroup(CHubRequest& request, std::uint32_t groupID)
{
    CGroupManager::GroupPtr group = Groups().FindGroupByID(groupID);
    if (!group)
        request.SetErrorCode(HubError::kGroupNotFound);
    return group;
}

// Sets the flag on success and copies the manager's last error on failure.
template <class Record>
void Report(Record& request, bool done, void (Record::*setResult)(bool))
{
    (request.*setResult)(done);
    if (!done)
        request.CopyLastError();
}

// Plug-ins act for the logged-in user: account changes need that user's right.
bool MayManageUsers(CHubRequest& request)
{
    if (Users().VerifyCurrentUserPermission(Permission::UserManage, -1, 0, std::string(), std::string()))
        return true;
    request.SetErrorCode(HubError::kNoUserManageRight);
    return false;
}

}  // namespace

CNetworkDataHub::CNetworkDataHub(QObject* parent) : QObject(parent)
{
    RegisterAbstractMarbDeviceStruct();
}

template <class Call>
void CNetworkDataHub::OnGuiThread(Call&& call)
{
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pending.emplace_back(std::forward<Call>(call));
    }
    QMetaObject::invokeMethod(this, "RunPending", Qt::QueuedConnection);
}

void CNetworkDataHub::RunPending()
{
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        calls.swap(m_pending);
    }
    for (const std::function<void()>& call : calls)
        call();
}

template <class Record, class Slot>
void CNetworkDataHub::Execute(const Foundry::CScopedRefptr<Record>& request, Slot slot)
{
    if (!request)
        return;
    OnGuiThread([request, slot] {
        if (!request->Begin())
            return;
        slot(*request);
        request->Finish();
    });
}

void CNetworkDataHub::DeleteCamera(unsigned int groupId, unsigned int cameraId)
{
    OnGuiThread([groupId, cameraId] {
        if (!Groups().DeleteCamera(groupId, cameraId))
            Groups().DeleteCamera(cameraId);
    });
}

void CNetworkDataHub::DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId)
{
    OnGuiThread([groupId, alarmInputId] {
        if (!Groups().DeleteAlarmInput(groupId, alarmInputId))
            Groups().DeleteAlarmInput(alarmInputId);
    });
}

void CNetworkDataHub::DeleteRegion(unsigned int groupId, unsigned int regionId)
{
    OnGuiThread([groupId, regionId] {
        if (!Groups().DeleteRegion(groupId, regionId))
            Groups().DeleteRegion(regionId);
    });
}

void CNetworkDataHub::LogoutDevice(const AbstractMarbDeviceStruct& device)
{
    OnGuiThread([device] {
        NetworkDataHubRegistry().LogoutAbstractDevice(device.DeviceGUID, device.DeviceCategory, device.PluginID);
    });
}

void CNetworkDataHub::RefreshDeviceOnlineState(const AbstractMarbDeviceStruct& device)
{
    OnGuiThread([guid = device.DeviceGUID] { NetworkDataHubRegistry().RefreshDeviceOnlineState(guid); });
}

void CNetworkDataHub::DeleteCamera(const Foundry::CScopedRefptr<CDeleteCameraInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnDeleteCamera);
}

void CNetworkDataHub::DeleteCameraList(const Foundry::CScopedRefptr<CDeleteCameraListInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnDeleteCameraList);
}

void CNetworkDataHub::CreateCamera(const Foundry::CScopedRefptr<CCreateCameraInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnCreateCamera);
}

void CNetworkDataHub::ModifyCamera(const Foundry::CScopedRefptr<CModifyCameraInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnModifyCamera);
}

void CNetworkDataHub::ModifyCameraIndex(const Foundry::CScopedRefptr<CModifyCameraIndexInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnModifyCameraIndex);
}

void CNetworkDataHub::DeleteGroup(const Foundry::CScopedRefptr<CDeleteGroupInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnDeleteGroup);
}

void CNetworkDataHub::CreateGroup(const Foundry::CScopedRefptr<CCreateGroupInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnCreateGroup);
}

void CNetworkDataHub::ModifyGroup(const Foundry::CScopedRefptr<CModifyGroupInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnModifyGroup);
}

void CNetworkDataHub::ModifyGroupIndex(const Foundry::CScopedRefptr<CModifyGroupIndexInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnModifyGroupIndex);
}

void CNetworkDataHub::CreateSMS(const Foundry::CScopedRefptr<CCreateSMSInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnCreateSMS);
}

void CNetworkDataHub::ModifySMS(const Foundry::CScopedRefptr<CModifySMSInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnModifySMS);
}

void CNetworkDataHub::DeleteSMS(const Foundry::CScopedRefptr<CDeleteSMSInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnDeleteSMS);
}

void CNetworkDataHub::CreateUser(const Foundry::CScopedRefptr<CCreateUserInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnCreateUser);
}

void CNetworkDataHub::DeleteUser(const Foundry::CScopedRefptr<CDeleteUserInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnDeleteUser);
}

void CNetworkDataHub::ModifyUser(const Foundry::CScopedRefptr<CModifyUserInterrupted>& request)
{
    Execute(request, &CNetworkDataHub::OnModifyUser);
}

// Slots, on the GUI thread.

void CNetworkDataHub::OnDeleteCamera(CDeleteCameraInterrupted& request)
{
    if (CGroupManager::GroupPtr group = FindGroup(request, request.GetGroupID()))
        Report(request, group->DeleteCamera(request.GetCameraID()), &CDeleteCameraInterrupted::SetDeleteRst);
}

void CNetworkDataHub::OnDeleteCameraList(CDeleteCameraListInterrupted& request)
{
    if (CGroupManager::GroupPtr group = FindGroup(request, request.GetGroupID()))
        Report(request, group->DeleteAllCameras(true), &CDeleteCameraListInterrupted::SetDeleteRst);
}

void CNetworkDataHub::OnCreateCamera(CCreateCameraInterrupted& request)
{
    CGroupManager::GroupPtr group = FindGroup(request, request.GetGroupID());
    if (!group)
        return;
    IAbstractChannel* channel =
        NetworkDataHubRegistry().CreateChannelCopyByID(request.GetChannelID(), request.GetPluginID());
    if (!channel) {
        request.SetErrorCode(HubError::kNoChannelCopy);
        return;
    }
    if (CGroup::CameraPtr camera = group->CreateCamera(channel, request.GetIndex()))
        request.SetCameraID(camera->GetID());
    else
        request.CopyLastError();
    NetworkDataHubRegistry().DestroyChannelCopy(channel);
}

void CNetworkDataHub::OnModifyCamera(CModifyCameraInterrupted& request)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!Groups().FindGroupAndCamera(group, camera, request.GetGroupID(), request.GetCameraID())) {
        request.SetErrorCode(HubError::kCameraNotFound);
        return;
    }
    // Every field is tried; the flag tells whether all of them took.
    bool done = true;
    auto apply = [&](bool applied) {
        if (!applied) {
            done = false;
            request.CopyLastError();
        }
    };
    GroupSession::Begin();
    apply(camera->SetNickName(request.GetCameraName()));
    apply(camera->SetStreamType(request.GetStreamType()));
    if (const auto playback = request.GetPlaybackStreamType())
        apply(camera->SetPlaybackStreamType(*playback));
    apply(camera->SetProtocolType(request.GetProtocolType()));
    apply(camera->SetSMSID(request.GetSMSID()));
    if (!GroupSession::Commit())
        done = false;
    request.SetModifyRst(done);
}

void CNetworkDataHub::OnModifyCameraIndex(CModifyCameraIndexInterrupted& request)
{
    if (CGroupManager::GroupPtr group = FindGroup(request, request.GetGroupID()))
        Report(request, group->ChangeCameraOrder(request.GetCameraID(), request.GetIndex()),
               &CModifyCameraIndexInterrupted::SetModifyRst);
}

void CNetworkDataHub::OnDeleteGroup(CDeleteGroupInterrupted& request)
{
    Report(request, Groups().DeleteGroup(request.GetGroupID()), &CDeleteGroupInterrupted::SetDeleteRst);
}

void CNetworkDataHub::OnCreateGroup(CCreateGroupInterrupted& request)
{
    if (Groups().FindGroupByName(request.GetGroupName())) {
        request.SetErrorCode(HubError::kGroupNameExists);
        return;
    }
    if (CGroupManager::GroupPtr group = Groups().CreateGroup(request.GetGroupName(), false, request.GetIndex()))
        request.SetGroupID(group->GetID());
    else
        request.CopyLastError();
}

void CNetworkDataHub::OnModifyGroup(CModifyGroupInterrupted& request)
{
    if (CGroupManager::GroupPtr group = FindGroup(request, request.GetGroupID()))
        Report(request, group->SetName(request.GetGroupName()), &CModifyGroupInterrupted::SetModifyRst);
}

void CNetworkDataHub::OnModifyGroupIndex(CModifyGroupIndexInterrupted& request)
{
    Report(request, Groups().ChangeGroupOrder(request.GetGroupID(), request.GetIndex()),
           &CModifyGroupIndexInterrupted::SetModifyRst);
}

void CNetworkDataHub::OnCreateSMS(CCreateSMSInterrupted& request)
{
    if (auto server = NetworkDataHubServers().CreateStreamMediaServer(request.GetSMSName(), request.GetSMSAddress(),
                                                                      request.GetSMSPort()))
        request.SetSMSID(server->GetID());
    else
        request.CopyLastError();
}

void CNetworkDataHub::OnModifySMS(CModifySMSInterrupted& request)
{
    auto server = NetworkDataHubServers().FindStreamMediaServerByID(request.GetSMSID());
    if (!server) {
        request.SetErrorCode(HubError::kSMSNotFound);
        return;
    }
    Report(request, server->ModifyBasicInfo(request.GetSMSName(), request.GetSMSAddress(), request.GetSMSPort()),
           &CModifySMSInterrupted::SetModifyRst);
}

void CNetworkDataHub::OnDeleteSMS(CDeleteSMSInterrupted& request)
{
    const bool deleted = NetworkDataHubServers().DeleteStreamMediaServer(request.GetSMSID());
    if (deleted)
        Groups().RemoveSMSID(request.GetSMSID());
    Report(request, deleted, &CDeleteSMSInterrupted::SetDeletedRst);
}

void CNetworkDataHub::OnCreateUser(CCreateUserInterrupted& request)
{
    if (!MayManageUsers(request))
        return;
    // Accounts keep only the digest of a password, as the pages store it.
    CUser* user = Users().CreateUser(request.GetUserName(), CUserConfig::PasswordDigest(request.GetUserPassword()),
                                     request.GetUserType());
    if (!user) {
        request.CopyLastError();
        return;
    }
    user->SetAllPermissions(request.GetPermissions());
    request.SetUserID(user->GetID());
}

void CNetworkDataHub::OnDeleteUser(CDeleteUserInterrupted& request)
{
    if (MayManageUsers(request))
        Report(request, Users().DeleteUser(request.GetUserID()), &CDeleteUserInterrupted::SetDeletedRst);
}

void CNetworkDataHub::OnModifyUser(CModifyUserInterrupted& request)
{
    if (!MayManageUsers(request))
        return;
    CUser* user = Users().FindUser(request.GetUserID());
    if (!user) {
        request.SetErrorCode(HubError::kUserNotFound);
        return;
    }
    const CUser* sameName = Users().FindUserByName(request.GetUserName());
    if (sameName && sameName != user) {
        request.SetErrorCode(HubError::kUserNameExists);
        return;
    }
    // The stored password stays: this request does not change passwords.
    const bool done = user->SetUserInfos(request.GetUserName(), std::string(), request.GetUserType(), false);
    user->SetAllPermissions(request.GetPermissions());
    Report(request, done, &CModifyUserInterrupted::SetModifyRst);
}

}  // namespace corvane
