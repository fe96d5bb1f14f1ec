#include "Rewindcore/PlaybackCamera.h"

#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/PlaybackCore.h"
#include "Rewindcore/Rewindcore.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"

namespace Rewindcore {

namespace {

// The playback stream type that selects the sub stream's recordings.
constexpr int kSubStreamType = 1;

CameraSource PlaybackSourceOf(const corvane::ICamera& camera)
{
    return SourceOf(camera, camera.GetPlaybackStreamType() == kSubStreamType);
}

}  // namespace

bool CPlaybackCamera::SetParams(void* window, const corvane::ICamera* camera, const std::vector<CPlaybackFile*>& files)
{
    if (camera == nullptr) {
        BeginCommand("SetParams", {"null", std::to_string(files.size())});
        return FailCommand(kErrorBadArgument);
    }
    CPlaybackCore::Files copies;
    for (const CPlaybackFile* file : files)
        copies.push_back(file ? file->Clone() : nullptr);
    return m_pCore->SetParams(window, PlaybackSourceOf(*camera), std::move(copies));
}

void CPlaybackCamera::DisableParams()
{
    m_pCore->DisableParams();
}

void CPlaybackCamera::SetPlaybackCamera(corvane::ICamera* camera)
{
    if (camera == nullptr) {
        FOUNDRY_LOG_ERROR("Rewindcore", "SetPlaybackCamera refused: no camera.");
        return;
    }
    m_pCore->SetCamera(PlaybackSourceOf(*camera));
}

bool CPlaybackCamera::StopPlayback(bool async, int waitMs, int /*reserved*/)
{
    return m_pCore->Stop(async, waitMs);
}

bool CPlaybackCamera::SetSmartPlayControl(const std::vector<CPlaybackFile*>& files)
{
    return m_pCore->SetSmartFiles(files);
}

bool CPlaybackCamera::SetSmartPlayControlMode(bool onlyInside)
{
    return m_pCore->SetSmartOnly(onlyInside);
}

bool CPlaybackCamera::SetSmartPlayControlSpeed(int insideLevel, int outsideLevel)
{
    return m_pCore->SetSmartSpeeds(insideLevel, outsideLevel);
}

bool CPlaybackCamera::SetPlaySmartFileIndex(unsigned long index)
{
    return m_pCore->SeekSmartFile(index);
}

void CPlaybackCamera::CancelSmartPlayControl()
{
    m_pCore->CancelSmart();
}

}  // namespace Rewindcore
