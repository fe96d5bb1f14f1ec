// The strips of the target-capture page. Pictures of the window cameras'
// alarms queue with copies of their bytes; each tick of the alarm timer
// moves the oldest onto its strip, chosen by its picture flag, unless that
// strip is sliding, and onto that strip's history.
#include <climits>

#include <QParallelAnimationGroup>
#include <QScrollBar>
#include <QTimer>

#include "CorvaGUIToolkit/ScrollArea.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ui_AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"

namespace Corvane {

namespace human_snap_strips {

constexpr int kScrollMs = 1;
constexpr int kSlideMs = 100;
constexpr int kMatchHistoryTab = 2;
constexpr int kSnapHistoryTab = 1;

const CAlarmCardStrip::Shape kSnapShape{CAlarmCardStrip::Horizontal, kSlideMs, {54, 5, 0, 0, INT_MAX, {100, 0}, 9, 9}};
const CAlarmCardStrip::Shape kMatchShape{CAlarmCardStrip::Vertical, kSlideMs,
                                         {36, 3, 0, 0, INT_MAX, {0, 100}, 9, 9, true}};

}  // namespace human_snap_strips

corvane::AlarmPictureBufferInfo CAlarmHumanSnapDlg::QueuedPicture::Picture() const
{
    corvane::AlarmPictureBufferInfo shown = picture;
    shown.pPicBuffer = bytes.isEmpty() ? nullptr : bytes.constData();
    shown.nPicLen = static_cast<std::uint32_t>(bytes.size());
    return shown;
}

void CAlarmHumanSnapDlg::InitStrips()
{
    using namespace human_snap_strips;
    Ui_AlarmHumanSnapDlg& ui = *m_pUi;
    m_pMatchStrip = std::make_unique<CAlarmCardStrip>(
        kMatchShape, ui.tabRealContrast, QVector<QWidget*>{ui.contrast1, ui.contrast2, ui.contrast3},
        ui.tabHistContrast, ui.scrollAreaWidgetContents,
        [](QWidget* parent) { return new CTwoObjPicsWidget(parent); }, nullptr);
    connect(m_pMatchStrip->Slide(), SIGNAL(finished()), this, SLOT(OnRightAnimationFinished()));
    m_pSnapStrip = std::make_unique<CAlarmCardStrip>(
        kSnapShape, ui.tabRealSnap, QVector<QWidget*>{ui.snap1, ui.snap2, ui.snap3, ui.snap4, ui.snap5},
        ui.tabHistSnap, ui.scrollAreaWidgetContents_2,
        [](QWidget* parent) { return new CSnapObjWithTimeWidget(parent); }, nullptr);
    connect(m_pSnapStrip->Slide(), SIGNAL(finished()), this, SLOT(OnBottomAnimationFinished()));

    m_pAlarmTimer = new QTimer(this);
    m_pAlarmTimer->setObjectName(QStringLiteral("m_pAlarmTimer"));
    m_pAlarmTimer->setInterval(kAlarmIntervalMs);
    connect(m_pAlarmTimer, SIGNAL(timeout()), this, SLOT(OnTimerAlarm()));
    for (QObject* tab : {static_cast<QObject*>(ui.tabRealContrast), static_cast<QObject*>(ui.tabRealSnap),
                         static_cast<QObject*>(ui.tabHistContrast), static_cast<QObject*>(ui.tabHistSnap)})
        connect(tab, SIGNAL(SignalResizeEvent()), this, SLOT(OnWidgetResize()));
    connect(ui.tabWidget, SIGNAL(tabBarClicked(int)), this, SLOT(OnContrastTabClicked(int)));
    connect(ui.tabWidget_2, SIGNAL(tabBarClicked(int)), this, SLOT(OnSnapTabClicked(int)));
    connect(ui.tabWidget, SIGNAL(currentChanged(int)), this, SLOT(OnContrastTabChange(int)));
    connect(ui.tabWidget_2, SIGNAL(currentChanged(int)), this, SLOT(OnSnapTabChange(int)));
    m_pScrollTimer = new QTimer(this);
    m_pScrollTimer->setInterval(kScrollMs);
    connect(m_pScrollTimer, SIGNAL(timeout()), this, SLOT(OnTimerScrollBar()));
}

void CAlarmHumanSnapDlg::SetAlarmInterval(int ms)
{
    m_pAlarmTimer->setInterval(ms);
}

void CAlarmHumanSnapDlg::SetQueueCapacity(int capacity)
{
    m_queue.SetCapacity(capacity);
}

void CAlarmHumanSnapDlg::OnNewAlarmCome(ObjectSnapAlarmInfo& alarmInfo)
{
    if (!m_bEnabled)
        return;
    if (alarmInfo.vsPicBufferInfo.empty()) {
        FOUNDRY_LOG_ERROR("AlarmHumanSnap", "Object Snap Alarm alarmInfo.vsPicBufferInfo.empty , CameraID : %u",
                          alarmInfo.uCameraID);
        return;
    }
    const int camera = int(alarmInfo.uCameraID);
    if (camera == -1 || (camera != m_nWindowCameras[0] && camera != m_nWindowCameras[1]))
        return;
    for (const corvane::AlarmPictureBufferInfo& picture : alarmInfo.vsPicBufferInfo) {
        QueuedPicture queued{alarmInfo.uCameraID, alarmInfo.strTime, alarmInfo.strDateTime, picture, QByteArray()};
        if (picture.HasPicture())
            queued.bytes = QByteArray(picture.pPicBuffer, int(picture.nPicLen));
        queued.picture.pPicBuffer = nullptr;
        m_queue.Push(queued);
    }
}

void CAlarmHumanSnapDlg::OnTimerAlarm()
{
    if (m_queue.IsEmpty())
        return;
    const bool match = m_queue.Front().picture.bReserved;
    if ((match ? m_pMatchStrip : m_pSnapStrip)->IsSliding())
        return;
    ShowPicture(m_queue.TakeFront());
}

void CAlarmHumanSnapDlg::ShowPicture(const QueuedPicture& queued)
{
    const corvane::AlarmPictureBufferInfo picture = queued.Picture();
    const unsigned int camera = queued.uCameraID;
    CAlarmCardStrip& strip = picture.bReserved ? *m_pMatchStrip : *m_pSnapStrip;
    const auto show = [&](QFrame* card) {
        if (picture.bReserved)
            static_cast<CTwoObjPicsWidget*>(card)->ShowMultiFacePics(camera, picture, QString(), queued.strDateTime);
        else
            static_cast<CSnapObjWithTimeWidget*>(card)->ShowSnapFacePics(camera, picture, queued.strTime);
    };
    show(strip.TakeRealCard(int(camera)));
    strip.Advance();
    QFrame* history = strip.TakeHistoryCard(int(camera));
    show(history);
    strip.AppendHistory(history);
}

void CAlarmHumanSnapDlg::OnRightAnimationFinished()
{
    m_pMatchStrip->FinishSlide();
}

void CAlarmHumanSnapDlg::OnBottomAnimationFinished()
{
    m_pSnapStrip->FinishSlide();
}

void CAlarmHumanSnapDlg::OnWidgetResize()
{
    const QObject* tab = sender();
    Ui_AlarmHumanSnapDlg& ui = *m_pUi;
    if (tab == ui.tabRealContrast)
        m_pMatchStrip->OnRealPageResized();
    else if (tab == ui.tabRealSnap)
        m_pSnapStrip->OnRealPageResized();
    else if (tab == ui.tabHistContrast)
        m_pMatchStrip->OnHistoryPageResized();
    else if (tab == ui.tabHistSnap)
        m_pSnapStrip->OnHistoryPageResized();
}

void CAlarmHumanSnapDlg::OnContrastTabClicked(int iIdx)
{
    if (iIdx == human_snap_strips::kMatchHistoryTab && m_pUi->tabWidget->currentIndex() != iIdx)
        setCursor(Qt::WaitCursor);
}

void CAlarmHumanSnapDlg::OnSnapTabClicked(int iIdx)
{
    if (iIdx == human_snap_strips::kSnapHistoryTab && m_pUi->tabWidget_2->currentIndex() != iIdx)
        setCursor(Qt::WaitCursor);
}

void CAlarmHumanSnapDlg::OnContrastTabChange(int iIdx)
{
    if (iIdx != human_snap_strips::kMatchHistoryTab)
        return;
    m_pScrollBarToMove = m_pUi->scrollArea->verticalScrollBar();
    m_pScrollTimer->start();
}

void CAlarmHumanSnapDlg::OnSnapTabChange(int iIdx)
{
    if (iIdx != human_snap_strips::kSnapHistoryTab)
        return;
    m_pScrollBarToMove = m_pUi->scrollArea_2->horizontalScrollBar();
    m_pScrollTimer->start();
}

void CAlarmHumanSnapDlg::OnTimerScrollBar()
{
    m_pScrollTimer->stop();
    if (m_pScrollBarToMove)
        m_pScrollBarToMove->setValue(m_pScrollBarToMove->maximum());
    setCursor(Qt::ArrowCursor);
}

}  // namespace Corvane
