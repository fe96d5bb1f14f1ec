// Instant playback: a record search over the requested range, then forward
// playback of the found files from the start position.
#include "CorvaPlayWindow/controller/Playback/InstantPlaybackController.h"

#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

CInstantPlaybackController::CInstantPlaybackController(CPlaybackMenuManager* pMenu, QObject* parent)
    : CBaseCameraWithSearchController(parent)
{
    auto* search = new CSearchCameraFileController(this);
    SetSearchCameraFile(search);
    connect(search, &CAbstractSearchFileController::SignalSearchFileFailed, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    connect(search, &CAbstractSearchFileController::SignalSearchFileInterrupt, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    connect(search, &CAbstractSearchFileController::SignalSearchFileSucc, this,
            &CInstantPlaybackController::OnSearchFileSucc);
    connect(search, &CAbstractSearchFileController::SignalSkyletPlay, this,
            &CInstantPlaybackController::OnCameraSkyletPlay);
    SetPlaybackMenuManager(pMenu);
}

// The library is let go first, so no notice of it meets the object while
// it comes apart; the cloud session is freed after.
CInstantPlaybackController::~CInstantPlaybackController()
{
    ReleasePlayback();
    StopInstantPlayback();
}

bool CInstantPlaybackController::StartInstantPlayback(QWidget* pWindow, corvane::ICamera* pCamera, std::time_t tmBegin,
                                                      std::time_t tmEnd, std::time_t tmStart)
{
    m_tmStartPosition = tmStart;
    SetPlaybackWnd(pWindow);
    return SearchRecordFiles(pCamera, tmBegin, tmEnd, pWindow);
}

bool CInstantPlaybackController::SearchRecordFiles(corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd,
                                                   QWidget* pWindow)
{
    if (IsPlayback())
        StopPlayback();
    Clear();
    CSearchCameraFileController* search = GetCameraSearchFile();
    if (search == nullptr) {
        emit SignalSearchCameraFileFailed();
        return false;
    }
    // The abilities must match this camera before any playback state shows.
    if (pCamera != nullptr)
        InitCameraAbility(pCamera->ToStruct(), pWindow);
    return search->SearchRecordFiles(pCamera, tmBegin, tmEnd);
}

void CInstantPlaybackController::StopInstantPlayback()
{
    StopPlayback();
    Clear();
    if (GetSkyletSession().empty())
        return;
    if (CSearchCameraFileController* search = GetCameraSearchFile())
        search->FreeSession();
    SetSkyletSession(std::string());
}

bool CInstantPlaybackController::IsInstantPlayback() const
{
    return IsSequencePlayback();
}

bool CInstantPlaybackController::IsSearching() const
{
    const CSearchCameraFileController* search = GetCameraSearchFile();
    return search != nullptr && search->IsSearching();
}

bool CInstantPlaybackController::SetInstantPlaybackTime(std::time_t tmTime)
{
    return SetPlaybackTime(tmTime);
}

void CInstantPlaybackController::Clear()
{
    if (CSearchCameraFileController* search = GetCameraSearchFile())
        search->Clear();
    CBaseCameraPlaybackController::Clear();
}

void CInstantPlaybackController::GetPlaybackCameraFiles(std::vector<Rewindcore::CPlaybackFile*>& files)
{
    if (CSearchCameraFileController* search = GetCameraSearchFile())
        search->GetFiles(files);
}

void CInstantPlaybackController::GetPlaybackTagFiles(std::vector<Rewindcore::CPlaybackFile*>& files)
{
    if (CSearchLabelFileController* search = GetSearchLabelFile())
        search->GetFiles(files);
}

void CInstantPlaybackController::OnSearchFileSucc()
{
    CSearchCameraFileController* search = GetCameraSearchFile();
    if (search == nullptr)
        return;
    std::vector<Rewindcore::CPlaybackFile*> files;
    search->GetFiles(files);
    const corvane::ICamera* camera = search->GetCamera();
    if (camera == nullptr)
        return;
    // Nothing recorded in the range leaves nothing to play; the library
    // would refuse the empty list as a missing argument and say only that.
    if (files.empty()) {
        search->ShowNoRecording();
        emit SignalSignalStartPlaybackFailed();
        return;
    }
    // A refused camera and file list has been shown to the operator and
    // leaves no camera to start with: reported once, nothing started.
    if (!SetPlaybackParams(camera, files, false)) {
        emit SignalSignalStartPlaybackFailed();
        return;
    }
    emit SignalSearchFileSucc();
    SetSkyletSession(search->GetSkyletSession());
    if (!StartSequencePlayback(m_tmStartPosition))
        emit SignalSignalStartPlaybackFailed();
}

void CInstantPlaybackController::OnCameraSkyletPlay(int iType, int iErrorModule, int iErrorCode)
{
    SkyletPlayCallback(iType, iErrorModule, iErrorCode);
}

}  // namespace CorvaPlayWindow
