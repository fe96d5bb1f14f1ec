#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"

#include <vector>

#include <QDateTime>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/MultiTimeSlider.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "CorvaPlayWindow/ui/Playback/ParsePlaybackFile.h"
#include "Rewindcore/PlaybackFile.h"
#include "Dataloom/PublicClientController.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kToolRowHeight = 26;
constexpr int kTimeSliderHeight = 24;
constexpr int kTrack = 0;

// The instant-playback controller behind the display, or null.
CInstantPlaybackController* InstantController(CInstantPlaybackDisplayWnd* display)
{
    return display ? qobject_cast<CInstantPlaybackController*>(display->GetDisplayController()) : nullptr;
}

}  // namespace

CStreamPlayStateBarSupportTimeSlider::CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* pLiveMenu,
                                                                           CPlaybackMenuManager* pPlaybackMenu,
                                                                           CInstantPlaybackDisplayWnd* pDisplay,
                                                                           QWidget* parent)
    : QFrame(parent), m_pController(InstantController(pDisplay))
{
    setObjectName(QStringLiteral("m_pStreamPlayStateBarSupportTimeSlider"));
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pTimeSlider = new CorvaGUIToolkit::CMultiTimeSlider(this);
    m_pTimeSlider->setObjectName(QStringLiteral("m_pTimeSlider"));
    m_pTimeSlider->SetShowSimplifyMode();
    m_pTimeSlider->SetSpanType(CorvaGUIToolkit::TimeSliderOneScale);
    m_pTimeSlider->setFixedHeight(m_pTimeSlider->GetHintHeight());
    m_pTimeSlider->CloseSynTime();
    m_pTimeSlider->hide();
    m_pLayout->addWidget(m_pTimeSlider);
    m_pToolBar = new CStreamPlayToolBar(pLiveMenu, pPlaybackMenu, this);
    m_pToolBar->setFixedHeight(kToolRowHeight);
    m_pLayout->addWidget(m_pToolBar);
    setMouseTracking(true);

    if (m_pController) {
        connect(m_pController, &CInstantPlaybackController::SignalUpdateOSDTime, this,
                &CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider);
        connect(m_pController, &CInstantPlaybackController::SignalPlaybackStopped, this,
                &CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack);
        connect(m_pController, &CInstantPlaybackController::SignalSearchFileSucc, this,
                &CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile);
    }
    connect(m_pTimeSlider, &CorvaGUIToolkit::CMultiTimeSlider::SignalMouseClick, this,
            &CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked);
    connect(m_pToolBar, &CStreamPlayToolBar::SignalToolButtonPressed, this,
            &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
    m_pTimeSlider->installEventFilter(this);
}

void CStreamPlayStateBarSupportTimeSlider::SetPlayState(const CStreamPlayToolBar::State& enumState, bool bReverse)
{
    if (m_bExit)
        return;
    m_enumState = enumState;
    m_pTimeSlider->setVisible(enumState == CStreamPlayToolBar::Playback);
    m_pToolBar->SetPlayState(enumState, bReverse);
    emit SignalChangedToolBarHeight(GetChangedHeight());
}

int CStreamPlayStateBarSupportTimeSlider::GetChangedHeight() const
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const bool toolbarShown = !controller || controller->IsShowPlayWindowToolbar();
    if (m_enumState == CStreamPlayToolBar::LiveView)
        return toolbarShown ? kToolRowHeight : 0;
    return toolbarShown ? kToolRowHeight + kTimeSliderHeight : kTimeSliderHeight;
}

bool CStreamPlayStateBarSupportTimeSlider::IsMouseEnterExtend() const
{
    return m_pToolBar->IsMouseEnterExtend();
}

void CStreamPlayStateBarSupportTimeSlider::ChangeTimeSliderRange(const QDate& dateFrom, const QDate& dateTo)
{
    m_pTimeSlider->SetTimeRange(dateFrom, dateTo);
}

void CStreamPlayStateBarSupportTimeSlider::SetExitState()
{
    m_bExit = true;
}

void CStreamPlayStateBarSupportTimeSlider::SetToolbarConfig(const corvane::ToolbarStruct& struToolbar)
{
    m_pToolBar->SetToolbarConfig(struToolbar);
}

void CStreamPlayStateBarSupportTimeSlider::SetMannelRecordBtnVisible(bool bVisible)
{
    m_pToolBar->SetMannelRecordBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetManualThermometryBtnVisible(bool bVisible)
{
    m_pToolBar->SetManualThermometryBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetManualThermometryBtnEnabled(bool bEnabled)
{
    m_pToolBar->SetManualThermometryBtnEnabled(bEnabled);
}

void CStreamPlayStateBarSupportTimeSlider::SetUnlockDoorBtnVisible(bool bVisible)
{
    m_pToolBar->SetUnlockDoorBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetUnlockDoor2BtnVisible(bool bVisible)
{
    m_pToolBar->SetUnlockDoor2BtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetDoorActionBtnVisible(bool bVisible)
{
    m_pToolBar->SetDoorActionBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider(time_t tmPlay)
{
    m_pTimeSlider->SetPlayTime(kTrack, static_cast<unsigned int>(tmPlay), false);
    if (!m_bFirstUpdate)
        return;
    m_bFirstUpdate = false;
    m_pTimeSlider->SetSpanType(CorvaGUIToolkit::TimeSliderOneScale);
    m_pTimeSlider->SetCurrentTime(QDateTime::fromSecsSinceEpoch(tmPlay));
}

// In the playback state the bar keeps the playback set until the window
// switches it back to live view.
void CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack()
{
    m_bFirstUpdate = true;
    if (m_enumState == CStreamPlayToolBar::LiveView)
        SetPlayState(CStreamPlayToolBar::LiveView, false);
}

void CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked(time_t tmClicked)
{
    if (m_pController)
        m_pController->SetPlaybackTime(tmClicked);
}

void CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile()
{
    if (!m_pController)
        return;
    std::vector<Rewindcore::CPlaybackFile*> files;
    m_pController->GetPlaybackCameraFiles(files);
    QList<CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam> segments;
    for (Rewindcore::CPlaybackFile* file : files) {
        CorvaGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
        segment.begin = QDateTime::fromSecsSinceEpoch(file->GetFileBegTime());
        segment.end = QDateTime::fromSecsSinceEpoch(file->GetFileEndTime());
        CParsePlaybackFile::ParseFiles(file, segment);
        segments << segment;
    }
    m_pTimeSlider->ClearTime(kTrack);
    m_pTimeSlider->AddTime(segments, kTrack);
    SetPlayState(CStreamPlayToolBar::Playback, m_pController->IsSupportReversePlayback());
}

bool CStreamPlayStateBarSupportTimeSlider::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A press on the slider is the bar's press too; the slider still gets it.
    if (pWatched == m_pTimeSlider && pEvent->type() == QEvent::MouseButtonPress)
        mousePressEvent(static_cast<QMouseEvent*>(pEvent));
    return QFrame::eventFilter(pWatched, pEvent);
}

void CStreamPlayStateBarSupportTimeSlider::hideEvent(QHideEvent* pEvent)
{
    QFrame::hideEvent(pEvent);
    emit SignalToolBarHide();
}

void CStreamPlayStateBarSupportTimeSlider::mouseMoveEvent(QMouseEvent* pEvent)
{
    setFocus(Qt::OtherFocusReason);
    emit SignalMouseMove();
    QFrame::mouseMoveEvent(pEvent);
}

void CStreamPlayStateBarSupportTimeSlider::leaveEvent(QEvent* pEvent)
{
    emit SignalMouseLeave();
    QFrame::leaveEvent(pEvent);
}

}  // namespace CorvaPlayWindow
