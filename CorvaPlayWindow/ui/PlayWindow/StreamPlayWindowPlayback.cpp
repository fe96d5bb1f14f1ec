// Instant playback in the video window: when it may start, the time range it
// searches, the switch between the live surface and the playback window, and
// the playback's state on the bars. The playback runs in the window's
// instant-playback display, which exists only when the host offered action 13.
#include <algorithm>
#include <cstdint>

#include <QCursor>
#include <QLabel>

#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewPlaybackPlugin.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowShared.h"
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/BasePreview.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"

using stream_play_window::ClientController;
using stream_play_window::kPlayWindow;

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
// The device clock: six 32-bit fields, year to second.
constexpr std::uint32_t kDeviceTimeCommand = 118;
struct DeviceTimeRecord
{
    std::int32_t year, month, day, hour, minute, second;
};
static_assert(sizeof(DeviceTimeRecord) == 24, "device time: six 32-bit fields");

QDate DateOfSeconds(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}

QString TimeText(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy MM dd hh:mm:ss"));
}

}  // namespace

void CStreamPlayWindow::ConnectInstantPlaybackWindow()
{
    if (!m_pInstantPlaybackWnd)
        return;
    using CDisplay = CorvaPlayWindow::CInstantPlaybackDisplayWnd;
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalPlaybackStarted, this, &CStreamPlayWindow::OnPlaybackStarted);
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalPlaybackStopped, this, &CStreamPlayWindow::OnPlaybackStopped);
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalStartPlaybackFailed, this, &CStreamPlayWindow::OnPlaybackFailed);
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalSoundChanged, this, &CStreamPlayWindow::OnPlaybackSoundOpened);
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalSoundValueChanged, this,
            &CStreamPlayWindow::OnPlaybackSoundValueChanged);
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalRecordChanged, this, &CStreamPlayWindow::OnPlaybackRecord);
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalPlaySpeedChanged, this, &CStreamPlayWindow::OnPlaybackSpeedChanged);
    connect(m_pInstantPlaybackWnd, &CDisplay::SignalScaleTypeChanged, this,
            &CStreamPlayWindow::OnPlaybackResolutionChanged);
}

// Zero channels and transcoded streams have no recordings of their own.
bool CStreamPlayWindow::IsInstantPlaybackCamera(corvane::ICamera* pCamera) const
{
    if (!pCamera || pCamera->GetTranscoderStreamIDInfoID() != stream_play_window::kNoID)
        return false;
    const CPublicClientController* controller = ClientController();
    return !controller || !controller->IsZeroChannel(pCamera);
}

void CStreamPlayWindow::StartInstantPlayback(corvane::ICamera* pCamera, int iSeconds)
{
    if (!IsInstantPlaybackCamera(pCamera))
        return;
    m_pInstantPlaybackCamera = pCamera;
    m_iInstantPlaybackOffset = -iSeconds;
    StartPlayback();
}

void CStreamPlayWindow::EmapStartInstantPlayback(corvane::ICamera* pCamera, int iSeconds, QDateTime dtReference)
{
    if (!IsInstantPlaybackCamera(pCamera))
        return;
    m_pInstantPlaybackCamera = pCamera;
    m_iInstantPlaybackOffset = -iSeconds;
    m_dtEmapPlaybackTime = dtReference;
    EmapStartPlayback();
}

// The device's clock when it can be read, else the workstation's.
std::int64_t CStreamPlayWindow::DeviceOrLocalTime(corvane::ICamera* pCamera) const
{
    DeviceTimeRecord record{};
    std::uint32_t returned = 0;
    if (NVX_GetDVRConfig(pCamera->GetUserID(), kDeviceTimeCommand, -1, &record, sizeof record, &returned)) {
        const QDateTime device(QDate(record.year, record.month, record.day),
                               QTime(record.hour, record.minute, record.second));
        if (device.isValid())
            return device.toSecsSinceEpoch();
    }
    FOUNDRY_LOG_INFO(kPlayWindow, "Device clock of camera %u not read; instant playback goes by the workstation's.",
                     pCamera->GetCameraID());
    return QDateTime::currentSecsSinceEpoch();
}

bool CStreamPlayWindow::StartPlayback()
{
    // Without the display (action 13 not offered) the request is ignored
    // before anything is asked of the host or the device.
    if (!m_pInstantPlaybackWnd)
        return false;
    std::int64_t begin = 0, end = 0, start = 0;
    if (m_pLiveViewPlaybackPlugin) {
        const std::int64_t earliest = m_pLiveViewPlaybackPlugin->GetPlaybackBeginTime();
        end = m_pLiveViewPlaybackPlugin->GetPlaybackEndTime();
        start = m_pLiveViewPlaybackPlugin->GetPlaybackReferenceTime() + m_iInstantPlaybackOffset;
        begin = std::min(earliest, start);
    } else {
        corvane::ICamera* previewed = PreviewCamera();
        if (!previewed)
            return false;
        end = DeviceOrLocalTime(previewed);
        begin = end - kSecondsPerDay;
        start = end + m_iInstantPlaybackOffset;
    }
    corvane::ICamera* camera = PreviewCamera();
    if (!camera)
        camera = m_pInstantPlaybackCamera;
    return camera && StartInstantPlaybackRange(camera, begin, end, start);
}

bool CStreamPlayWindow::GotoPlayback()
{
    return StartPlayback();
}

bool CStreamPlayWindow::EmapStartPlayback()
{
    if (!m_pInstantPlaybackCamera || !m_pInstantPlaybackWnd)
        return false;
    const std::int64_t reference = m_dtEmapPlaybackTime.toSecsSinceEpoch();
    const std::int64_t begin = reference + m_iInstantPlaybackOffset;
    FOUNDRY_LOG_DEBUG(kPlayWindow, "Map instant playback from %s to %s, starting at %s.",
                      TimeText(begin).toUtf8().constData(), TimeText(reference).toUtf8().constData(),
                      TimeText(begin).toUtf8().constData());
    return StartInstantPlaybackRange(m_pInstantPlaybackCamera, begin, reference, begin);
}

bool CStreamPlayWindow::EmapGotoPlayback()
{
    return EmapStartPlayback();
}

bool CStreamPlayWindow::StartInstantPlaybackRange(corvane::ICamera* pCamera, std::int64_t tBegin, std::int64_t tEnd,
                                                  std::int64_t tStart)
{
    if (!m_pInstantPlaybackWnd->StartInstantPlayback(pCamera, std::time_t(tBegin), std::time_t(tEnd),
                                                     std::time_t(tStart))) {
        return false;
    }
    m_pToolBar->ChangeTimeSliderRange(DateOfSeconds(tBegin), DateOfSeconds(tEnd));
    return true;
}

void CStreamPlayWindow::EmapStopInstantPlayback()
{
    StopAlarmLivePlaybackView();
}

// With a camera a host gave, the playback is left running: the host stops it.
void CStreamPlayWindow::StopInstantPlayback()
{
    if (!m_pInstantPlaybackCamera)
        GotoLiveView(true);
    m_pInstantPlaybackCamera = nullptr;
}

// The playback found its recordings and plays: its window takes the place of
// the live picture, whose preview keeps running undisplayed.
void CStreamPlayWindow::OnPlaybackStarted()
{
    Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
    if (preview)
        preview->Display(false);
    if (!m_pLiveViewEventTip->text().isEmpty())
        m_pLiveViewEventTip->hide();
    m_pLiveViewWindow->hide();
    m_pInstantPlaybackWnd->show();
    m_pCurrentViewWidget = m_pInstantPlaybackWnd;

    m_pStateBar->RemoveState(CStreamPlayStateBar::ScheduleRecord);
    m_pStateBar->RemoveState(CStreamPlayStateBar::SoundOn);
    m_pStateBar->AddState(CStreamPlayStateBar::InstantPlayback);
    ShowPlaybackSpeed();
    setCursor(Qt::ArrowCursor);
    emit SignalPlayTypeChanged(true);
}

void CStreamPlayWindow::ShowPlaybackSpeed()
{
    if (!IsPlaybackCurrent())
        return;
    m_pStateBar->SetSpeed(m_pInstantPlaybackWnd->GetPlaybackSpeed());
    // A bar that was hidden while it floated may keep both flags; it would
    // then never show again.
    if (m_pStateBar->testAttribute(Qt::WA_WState_Visible) && m_pStateBar->testAttribute(Qt::WA_WState_Hidden))
        m_pStateBar->setAttribute(Qt::WA_WState_Hidden, false);
}

void CStreamPlayWindow::GotoLiveView(bool bStopPlayback)
{
    if (bStopPlayback && m_pInstantPlaybackWnd)
        m_pInstantPlaybackWnd->StopInstantPlayback();
    if (!PreviewCamera() && m_pInstantPlaybackCamera) {
        const CPublicClientController* controller = ClientController();
        corvane::ICamera* camera = m_pInstantPlaybackCamera;
        if (controller &&
            controller->CheckCameraOperRight(UserPermission::LiveView, camera->GetCameraID(), camera->GetCameraName(),
                                             this, Dataloom::NoPrivilegeNotice)) {
            StartLiveView(camera->GetCameraID(), Livecore::CBasePreview::kNoStreamType);
            m_pLiveViewController->StartCallBack(m_pLiveManualThermometryData);
        }
    }

    if (Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview())
        preview->Display(true);
    if (!m_pLiveViewEventTip->text().isEmpty())
        m_pLiveViewEventTip->show();
    if (m_pInstantPlaybackWnd)
        m_pInstantPlaybackWnd->hide();
    m_pLiveViewWindow->show();
    m_pCurrentViewWidget = m_pLiveViewWindow;

    m_pToolBar->SetPlayState(CStreamPlayToolBar::LiveView, false);
    SetRecordState();
    m_pStateBar->RemoveState(CStreamPlayStateBar::InstantPlayback);

    QCursor cursor = this->cursor();
    m_pOnScreenPtzController->UpdateMouseState(m_pLiveViewWindow->mapFromGlobal(QCursor::pos()), cursor);
    setCursor(cursor);
    emit SignalPlayTypeChanged(false);
    SetSoundStateFromSurface();
}

void CStreamPlayWindow::SetSoundStateFromSurface()
{
    bool open = false;
    if (IsLiveViewCurrent()) {
        const Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
        open = preview && preview->IsOpenSound();
    } else {
        open = m_pInstantPlaybackWnd->IsOpenSound();
    }
    SetVoiceState(open);
}

void CStreamPlayWindow::OnPlaybackStopped() {}

void CStreamPlayWindow::OnPlaybackFailed()
{
    GotoLiveView(true);
}

void CStreamPlayWindow::OnPlaybackSoundOpened(bool bOpened)
{
    SetVoiceState(bOpened);
    emit SignalUpdatePlaybackSoundState();
}

void CStreamPlayWindow::OnPlaybackSoundValueChanged(uint /*uValue*/)
{
    emit SignalUpdatePlaybackSoundState();
}

void CStreamPlayWindow::OnPlaybackRecord(bool /*bRecord*/)
{
    SetRecordState();
}

void CStreamPlayWindow::OnPlaybackSpeedChanged(int /*iSpeed*/)
{
    ShowPlaybackSpeed();
}

void CStreamPlayWindow::SetPlaybackSpeedState()
{
    ShowPlaybackSpeed();
}

void CStreamPlayWindow::OnPlaybackResolutionChanged()
{
    SetViewWindowSize(false, true);
}

void CStreamPlayWindow::OnPlaybackMenu(CorvaPlayWindow::PlaybackMenuParam struPlaybackMenuParam)
{
    const auto type = struPlaybackMenuParam.actionType;
    if (m_pPlaybackMenuManager->GetAction(type) && type == CorvaPlayWindow::PlaybackMenuParam::Preview)
        GotoLiveView(true);
}

void CStreamPlayWindow::OnChangedCustomPlayWindowToolBar(corvane::ToolbarStruct struToolbar)
{
    m_pToolBar->SetToolbarConfig(struToolbar);
    m_pToolBar->SetPlayState(IsPlaybackCurrent() ? CStreamPlayToolBar::Playback : CStreamPlayToolBar::LiveView, false);
}
