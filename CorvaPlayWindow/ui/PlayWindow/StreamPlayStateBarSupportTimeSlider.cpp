#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"

#include <algorithm>

#include <QDateTime>
#include <QSlider>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Dataloom/PublicClientController.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kToolRowHeight = 26;
constexpr int kTimeSliderHeight = 24;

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
    : QFrame(parent)
{
    setObjectName(QStringLiteral("m_pStreamPlayStateBarSupportTimeSlider"));
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pTimeSlider = new QSlider(Qt::Horizontal, this);
    m_pTimeSlider->setObjectName(QStringLiteral("m_pTimeSlider"));
    m_pTimeSlider->setFixedHeight(kTimeSliderHeight);
    m_pTimeSlider->hide();
    m_pLayout->addWidget(m_pTimeSlider);
    m_pToolBar = new CStreamPlayToolBar(pLiveMenu, pPlaybackMenu, this);
    m_pToolBar->setFixedHeight(kToolRowHeight);
    m_pLayout->addWidget(m_pToolBar);
    setMouseTracking(true);

    if (CInstantPlaybackController* controller = InstantController(pDisplay)) {
        connect(controller, &CInstantPlaybackController::SignalUpdateOSDTime, this,
                [this](time_t tmPlay) { SetPlayTime(tmPlay); });
        connect(controller, &CInstantPlaybackController::SignalSearchFileSucc, this, [this, controller] {
            SetPlayState(CStreamPlayToolBar::Playback, controller->IsSupportReversePlayback());
        });
        connect(m_pTimeSlider, &QSlider::sliderReleased, controller, [this, controller] {
            controller->SetPlaybackTime(m_dateFrom.startOfDay().toSecsSinceEpoch() + m_pTimeSlider->value());
        });
    }
    connect(m_pToolBar, &CStreamPlayToolBar::SignalToolButtonPressed, this,
            &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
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
    m_dateFrom = dateFrom;
    const qint64 span = dateFrom.startOfDay().secsTo(dateTo.endOfDay());
    m_pTimeSlider->setRange(0, int(std::max<qint64>(span, 0)));
}

void CStreamPlayStateBarSupportTimeSlider::SetPlayTime(std::time_t tmPlay)
{
    m_pTimeSlider->setValue(int(m_dateFrom.startOfDay().secsTo(QDateTime::fromSecsSinceEpoch(tmPlay))));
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
