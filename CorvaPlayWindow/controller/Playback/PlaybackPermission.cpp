#include "CorvaPlayWindow/controller/Playback/PlaybackPermission.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::uint32_t kNoPermissionCameraID = 0xFFFFFFFF;

// Refused without asking for no camera or without a client controller.
bool CheckCameraRight(UserPermission::Type right, const corvane::CameraStruct& camera, QWidget* parent, bool notify)
{
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (camera.CameraID == kNoPermissionCameraID || !client)
        return false;
    return client->CheckCameraOperRight(right, camera.CameraID, camera.CameraName, parent,
                                        notify ? Dataloom::NoPrivilegeNotice : Dataloom::NoPrivilegeSilent);
}

}  // namespace

bool CPlaybackPermission::CheckPlayback(const corvane::CameraStruct& camera, QWidget* parent, bool notify) const
{
    return CheckCameraRight(UserPermission::RemotePlayback, camera, parent, notify);
}

bool CPlaybackPermission::CheckDownload(const corvane::ICamera* camera, QWidget* parent, bool notify) const
{
    return camera && CheckCameraRight(UserPermission::DownloadRecord, camera->ToStruct(), parent, notify);
}

bool CPlaybackPermission::CheckSnapshot(const corvane::CameraStruct& camera, QWidget* parent, bool notify) const
{
    return CheckCameraRight(UserPermission::Capture, camera, parent, notify);
}

bool CPlaybackPermission::CheckRecord(const corvane::CameraStruct& camera, QWidget* parent, bool notify) const
{
    return CheckCameraRight(UserPermission::RemoteRecord, camera, parent, notify);
}

}  // namespace CorvaPlayWindow
