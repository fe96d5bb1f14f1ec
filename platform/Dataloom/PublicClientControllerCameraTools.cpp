// The controller's tools on a camera for live view: one voice talk at a time,
// target tracking kept for the session, the zero channel, and the
// synchronisation of the camera's device clock.
#include "Dataloom/PublicClientController.h"

#include "Dataloom/DataloomLog.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

using Dataloom::kDataloomLogger;

}  // namespace

bool CPublicClientController::IsCameraVoiceTalk(const corvane::ICamera* camera, bool deviceTalk) const
{
    return camera && m_voiceTalk && m_voiceTalk->cameraID == camera->GetCameraID() &&
           m_voiceTalk->deviceTalk == deviceTalk;
}

bool CPublicClientController::StartVoiceTalk(const corvane::ICamera* camera, QWidget* parent,
                                             const std::string& /*cloudSession*/, bool deviceTalk)
{
    if (!camera) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No voice talk started: no camera.");
        return false;
    }
    const std::uint32_t cameraID = camera->GetCameraID();
    if (!CheckCameraOperRight(UserPermission::TwoWayAudio, cameraID, camera->GetCameraName(), parent,
                              Dataloom::NoPrivilegeNotice))
        return false;
    if (m_voiceTalk) {
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(tr("Voice talk is already in progress."), parent,
                                                                       true, false, false);
        return false;
    }
    m_voiceTalk = VoiceTalk{cameraID, deviceTalk};
    FOUNDRY_LOG_INFO(kDataloomLogger, "Voice talk with camera %u started on audio channel %u (%s).", cameraID,
                     m_uVoiceChannel, deviceTalk ? "device" : "IP channel");
    EmitVoiceTalkState(cameraID, deviceTalk, true);
    return true;
}

bool CPublicClientController::StopVoiceTalk(const corvane::ICamera* camera, const std::string& /*cloudSession*/,
                                            QWidget* /*parent*/)
{
    if (!camera || !m_voiceTalk || m_voiceTalk->cameraID != camera->GetCameraID())
        return false;
    const VoiceTalk ended = *m_voiceTalk;
    m_voiceTalk.reset();
    FOUNDRY_LOG_INFO(kDataloomLogger, "Voice talk with camera %u stopped.", ended.cameraID);
    EmitVoiceTalkState(ended.cameraID, ended.deviceTalk, false);
    return true;
}

void CPublicClientController::EmitVoiceTalkState(std::uint32_t cameraID, bool deviceTalk, bool talk)
{
    if (deviceTalk)
        emit SignalCameraVoiceTalkStateChanged(cameraID, talk);
    else
        emit SignalIPCameraVoiceTalkStateChanged(cameraID, talk);
}

bool CPublicClientController::IsZeroChannel(const corvane::ICamera* camera) const
{
    return camera && camera->GetChannelType() == kZeroChannelType;
}

int CPublicClientController::TrackEnable(const corvane::ICamera* camera, bool /*showError*/, QWidget* /*parent*/)
{
    if (!camera)
        return 0;
    bool& enabled = m_mapTrackEnabled[camera->GetCameraID()];
    enabled = !enabled;
    return enabled ? 1 : 2;
}

int CPublicClientController::GetTrackEnable(const corvane::ICamera* camera, bool /*showError*/,
                                            QWidget* /*parent*/) const
{
    if (!camera)
        return 0;
    const auto found = m_mapTrackEnabled.find(camera->GetCameraID());
    return found != m_mapTrackEnabled.end() && found->second ? 1 : 2;
}

bool CPublicClientController::CheckCameraTime(const corvane::ICamera* camera, QWidget* parent)
{
    if (!camera) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No device clock synchronised: no camera.");
        return false;
    }
    if (!CheckCameraOperRight(UserPermission::TimeSync, camera->GetCameraID(), camera->GetCameraName(), parent,
                              Dataloom::NoPrivilegeNotice))
        return false;
    emit SignalCheckCameraTime(camera->GetCameraID(), parent);
    return true;
}
