// The strips of the face-comparison alarm page: alarms queue while the page
// is enabled, and each tick of the alarm timer moves at most one alarm of
// each queue onto the capture strip and the comparison or frequent-person
// strip, with their histories. A card still sliding is never written over:
// its alarm waits for the next tick.
#include <algorithm>
#include <climits>

#include <QIcon>
#include <QParallelAnimationGroup>
#include <QScrollBar>
#include <QTimer>

#include "CorvaGUIToolkit/TabWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ui_AlarmForFaceContrast.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HighFrequencyAlarmModel.h"

namespace Corvane {

namespace {

constexpr int kStripScrollMs = 1;
constexpr int kStripComparisonTab = 0;
constexpr int kStripHFPDTab = 1;
const char kStripTabNoticeIcon[] = ":/Corvane/Icon/Images/Public/Icon/FaceContrastStatus.png";

const CAlarmCardStrip::Shape kSnapStripShape{CAlarmCardStrip::Horizontal, 150, {18, 5, 0, 0, INT_MAX, {100, 0}, 3}};
const CAlarmCardStrip::Shape kContrastStripShape{CAlarmCardStrip::Vertical, 200, {9, 2, 6, 23, 3, {200, 100}, 3}};
const CAlarmCardStrip::Shape kHFPDStripShape{CAlarmCardStrip::Vertical, 150, {36, 5, 6, 20, 6, {200, 100}, 0}};

// Header texts of a strip: the button and the label while the history shows,
// and while the real-time strip shows again.
struct StripSwitchTexts
{
    const char* historyButton;
    const char* historyLabel;
    const char* realButton;
    const char* realLabel;
};

const StripSwitchTexts kSnapSwitchTexts{
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Real Face Capture"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Historical Face Capture"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Historical Face Capture"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Real Face Capture")};
const StripSwitchTexts kContrastSwitchTexts{
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Face Picture Compare"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Historical Face Picture Compare"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Historical Face Picture Compare"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Face Picture Compare")};
const StripSwitchTexts kHFPDSwitchTexts{
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Frequently Appeared Person (Real-Time)"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Frequently Appeared Person (Historical)"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Frequently Appeared Person (Historical)"),
    QT_TRANSLATE_NOOP("Corvane::CAlameForFaceContrastDlg", "Frequently Appeared Person (Real-Time)")};

void SetStripSwitchTexts(QAbstractButton* button, QLabel* label, const StripSwitchTexts& texts, bool history)
{
    const char* context = "Corvane::CAlameForFaceContrastDlg";
    button->setText(QCoreApplication::translate(context, history ? texts.historyButton : texts.realButton));
    label->setText(QCoreApplication::translate(context, history ? texts.historyLabel : texts.realLabel));
}

bool HasNoPicture(const FaceContrastAlarmInfo& info)
{
    return std::all_of(info.vecPictures.begin(), info.vecPictures.end(),
                       [](const QByteArray& picture) { return picture.isEmpty(); });
}

// Shows the alarm on the strip's next card and on a history card.
template <class Card, class Show>
void ShowOnStripAndHistory(CAlarmCardStrip& strip, int alarmCameraID, Show show)
{
    show(static_cast<Card*>(strip.TakeRealCard(alarmCameraID)));
    strip.Advance();
    auto* history = static_cast<Card*>(strip.TakeHistoryCard(alarmCameraID));
    show(history);
    strip.AppendHistory(history);
}

QVector<QWidget*> StripHolders(std::initializer_list<QWidget*> holders)
{
    return QVector<QWidget*>(holders);
}

}  // namespace

// ---- Building ----

void CAlameForFaceContrastDlg::InitStrips()
{
    m_pContrastModel = new CFaceContrastAlarmModel(this);
    connect(m_pContrastModel, SIGNAL(SignalNewAlarmToTable(Corvane::FaceContrastAlarmInfo&)), this,
            SLOT(OnNewAlarmCome(Corvane::FaceContrastAlarmInfo&)));
    m_pHFPDModel = new CHighFrequencyAlarmModel(this);
    connect(m_pHFPDModel, SIGNAL(SignalNewAlarmToTable(Corvane::HighFrequencyAlarmInfo&)), this,
            SLOT(OnNewHighFrequencyAlarmCome(Corvane::HighFrequencyAlarmInfo&)));

    Ui_AlarmForFaceContrast& ui = *m_pUi;
    m_pContrastStrip = std::make_unique<CAlarmCardStrip>(
        kContrastStripShape, ui.pageRealContrast, StripHolders({ui.contrast1, ui.contrast2}), ui.pageHistContrast,
        ui.scrollAreaWidgetContents, [this](QWidget* parent) { return MakeContrastCard(parent); }, nullptr);
    m_pContrastStrip->Slide()->setObjectName(QStringLiteral("m_pRightAnimation"));
    connect(m_pContrastStrip->Slide(), SIGNAL(finished()), this, SLOT(OnRightAnimationFinished()));
    connect(ui.btnContrastHistorty, SIGNAL(clicked()), this, SLOT(OnBtnContrastHistory()));

    m_pSnapStrip = std::make_unique<CAlarmCardStrip>(
        kSnapStripShape, ui.pageRealSnap, StripHolders({ui.snap1, ui.snap2, ui.snap3, ui.snap4, ui.snap5}),
        ui.pageHistSnap, ui.scrollAreaWidgetContents_2,
        [this](QWidget* parent) { return MakeSnapCard(parent); }, nullptr);
    m_pSnapStrip->Slide()->setObjectName(QStringLiteral("m_pBottomAnimation"));
    connect(m_pSnapStrip->Slide(), SIGNAL(finished()), this, SLOT(OnBottomAnimationFinished()));
    connect(ui.btnSnap, SIGNAL(clicked()), this, SLOT(OnBtnSnapHistory()));

    m_pHFPDStrip = std::make_unique<CAlarmCardStrip>(
        kHFPDStripShape, ui.pageRealHFPD,
        StripHolders({ui.m_pHighFreRealFrame1, ui.m_pHighFreRealFrame2, ui.m_pHighFreRealFrame3,
                      ui.m_pHighFreRealFrame4, ui.m_pHighFreRealFrame5}),
        ui.pageHistHFPD, ui.m_pHFPDScrollAreaWidgetContents,
        [this](QWidget* parent) { return MakeHFPDCard(parent); }, nullptr);
    m_pHFPDStrip->Slide()->setObjectName(QStringLiteral("m_pHFPDAnimation"));
    connect(m_pHFPDStrip->Slide(), SIGNAL(finished()), this, SLOT(OnHFPDAnimationFinished()));
    connect(ui.m_pBtnHFPDHistorty, SIGNAL(clicked()), this, SLOT(OnBtnHFPDHistory()));

    // The comparison queue is drained first in every tick.
    m_pAlarmTimer = new QTimer(this);
    m_pAlarmTimer->setObjectName(QStringLiteral("m_pAlarmTimer"));
    connect(m_pAlarmTimer, SIGNAL(timeout()), this, SLOT(OnTimerAlarm()));
    connect(m_pAlarmTimer, SIGNAL(timeout()), this, SLOT(OnHFPDTimerAlarm()));
    m_pAlarmTimer->setInterval(kAlarmIntervalMs);
}

void CAlameForFaceContrastDlg::InitStripConnections()
{
    Ui_AlarmForFaceContrast& ui = *m_pUi;
    for (QObject* page : {static_cast<QObject*>(ui.pageRealContrast), static_cast<QObject*>(ui.pageRealSnap),
                          static_cast<QObject*>(ui.pageHistContrast), static_cast<QObject*>(ui.pageHistSnap),
                          static_cast<QObject*>(ui.pageRealHFPD), static_cast<QObject*>(ui.pageHistHFPD)}) {
        connect(page, SIGNAL(SignalResizeEvent()), this, SLOT(OnWidgetResize()));
    }
    connect(ui.btnAlarmFilter, SIGNAL(clicked()), this, SLOT(OnBtnAlarmFilter()));
    connect(ui.pCameraTreeViewWidget, SIGNAL(SignelModelIndexList(QModelIndexList, corvane::Stream::StreamType)), this,
            SLOT(OnSetStreamType(QModelIndexList, corvane::Stream::StreamType)));
    connect(ui.pCameraTreeViewWidget, SIGNAL(SignalGroupSet(QModelIndexList)), this,
            SLOT(OnGetStreamType(QModelIndexList)));
    connect(ui.stackedWidgetSnap, SIGNAL(currentChanged(int)), this, SLOT(OnSnapTabChange(int)));
    connect(ui.stackedWidgetContrast, SIGNAL(currentChanged(int)), this, SLOT(OnContrastTabChange(int)));
    m_pScrollTimer = new QTimer(this);
    m_pScrollTimer->setObjectName(QStringLiteral("m_pScrollTimer"));
    m_pScrollTimer->setInterval(kStripScrollMs);
    connect(m_pScrollTimer, SIGNAL(timeout()), this, SLOT(OnTimerScrollBar()));
}

// ---- Arrivals ----

void CAlameForFaceContrastDlg::OnNewAlarmCome(FaceContrastAlarmInfo& info)
{
    if (!m_bEnabled || !m_pAlarmFilterDlg->IsCameraShown(static_cast<unsigned int>(info.nCameraID)))
        return;
    m_contrastQueue.Push(info);
}

void CAlameForFaceContrastDlg::OnNewHighFrequencyAlarmCome(HighFrequencyAlarmInfo& info)
{
    if (!m_bEnabled)
        return;
    m_hfpdQueue.Push(info);
    if (m_pUi->tabWidget->currentIndex() == kStripComparisonTab)
        SetTabNotice(kStripHFPDTab);
}

// ---- The timer ----

bool CAlameForFaceContrastDlg::IsComparisonResult(const FaceContrastAlarmInfo& info) const
{
    if (info.nAlarmType == FaceContrastAlarmInfo::kFaceComparisonAlarm && info.vecPictures.size() == 1 &&
        !m_pAlarmFilterDlg->GetFaceContrastFailDisplay())
        return false;
    // The device marks a stranger it did not compare with this flag.
    return !(info.nAlarmType == FaceContrastAlarmInfo::kStrangerAlarm && info.struIntelAlarmData.byOtherFlag1 == 1);
}

void CAlameForFaceContrastDlg::OnTimerAlarm()
{
    if (m_contrastQueue.IsEmpty())
        return;
    if (HasNoPicture(m_contrastQueue.Front())) {
        m_contrastQueue.TakeFront();
        return;
    }
    const bool comparison = IsComparisonResult(m_contrastQueue.Front());
    if (m_pSnapStrip->IsSliding() || (comparison && m_pContrastStrip->IsSliding()))
        return;
    const FaceContrastAlarmInfo info = m_contrastQueue.TakeFront();
    ShowOnSnapStrip(info);
    if (!comparison)
        return;
    if (m_pUi->tabWidget->currentIndex() == kStripHFPDTab)
        SetTabNotice(kStripComparisonTab);
    ShowOnContrastStrip(info);
}

void CAlameForFaceContrastDlg::OnHFPDTimerAlarm()
{
    if (m_hfpdQueue.IsEmpty())
        return;
    if (HasNoPicture(m_hfpdQueue.Front())) {
        m_hfpdQueue.TakeFront();
        return;
    }
    if (m_pSnapStrip->IsSliding() || m_pHFPDStrip->IsSliding())
        return;
    const HighFrequencyAlarmInfo info = m_hfpdQueue.TakeFront();
    ShowOnSnapStrip(info);
    ShowOnHFPDStrip(info);
}

void CAlameForFaceContrastDlg::ShowOnSnapStrip(const FaceContrastAlarmInfo& info)
{
    const std::vector<corvane::AlarmPictureBufferInfo> pictures = info.GetPictureBuffers();
    ShowOnStripAndHistory<CSnapFaceWithTimeWidget>(*m_pSnapStrip, info.nCameraID, [&](CSnapFaceWithTimeWidget* card) {
        card->ShowSnapFacePics(m_uLiveCamera, pictures.front(), info.strTime);
    });
}

void CAlameForFaceContrastDlg::ShowOnContrastStrip(const FaceContrastAlarmInfo& info)
{
    const std::vector<corvane::AlarmPictureBufferInfo> pictures = info.GetPictureBuffers();
    ShowOnStripAndHistory<CTwoFacePicsWidget>(*m_pContrastStrip, info.nCameraID, [&](CTwoFacePicsWidget* card) {
        card->ShowMultiFacePics(m_uLiveCamera, pictures, info.struIntelAlarmData, info.strTime, info.strCamera);
    });
}

void CAlameForFaceContrastDlg::ShowOnHFPDStrip(const HighFrequencyAlarmInfo& info)
{
    const std::vector<corvane::AlarmPictureBufferInfo> pictures = info.GetPictureBuffers();
    ShowOnStripAndHistory<CHFPDFacePicsWidget>(*m_pHFPDStrip, info.nCameraID, [&](CHFPDFacePicsWidget* card) {
        card->ShowMultiHFPDPics(static_cast<unsigned int>(info.nCameraID), pictures, info.struIntelAlarmData,
                                info.strTime, info.strCamera, info.pCamera);
    });
}

// A camera that leaves the tree takes its waiting alarms and its cards along;
// a frequent-person record's camera pointer would dangle otherwise.
void CAlameForFaceContrastDlg::DropCameraAlarms(unsigned int cameraID)
{
    const auto ofCamera = [cameraID](const FaceContrastAlarmInfo& info) {
        return static_cast<unsigned int>(info.nCameraID) == cameraID;
    };
    m_contrastQueue.RemoveIf(ofCamera);
    m_hfpdQueue.RemoveIf(ofCamera);
    for (CAlarmCardStrip* strip : {m_pSnapStrip.get(), m_pContrastStrip.get(), m_pHFPDStrip.get()})
        strip->RemoveCamera(static_cast<int>(cameraID));
}

// ---- Slides and sizes ----

void CAlameForFaceContrastDlg::OnBottomAnimationFinished()
{
    m_pSnapStrip->FinishSlide();
}

void CAlameForFaceContrastDlg::OnRightAnimationFinished()
{
    m_pContrastStrip->FinishSlide();
}

void CAlameForFaceContrastDlg::OnHFPDAnimationFinished()
{
    m_pHFPDStrip->FinishSlide();
}

void CAlameForFaceContrastDlg::OnWidgetResize()
{
    const QObject* page = sender();
    Ui_AlarmForFaceContrast& ui = *m_pUi;
    if (page == ui.pageRealContrast)
        m_pContrastStrip->OnRealPageResized();
    else if (page == ui.pageRealSnap)
        m_pSnapStrip->OnRealPageResized();
    else if (page == ui.pageRealHFPD)
        m_pHFPDStrip->OnRealPageResized();
    else if (page == ui.pageHistContrast)
        m_pContrastStrip->OnHistoryPageResized();
    else if (page == ui.pageHistSnap)
        m_pSnapStrip->OnHistoryPageResized();
    else if (page == ui.pageHistHFPD)
        m_pHFPDStrip->OnHistoryPageResized();
}

// ---- History pages ----

void CAlameForFaceContrastDlg::OnBtnSnapHistory()
{
    m_bSnapHistoryShown = !m_bSnapHistoryShown;
    if (m_bSnapHistoryShown)
        setCursor(Qt::WaitCursor);
    m_pUi->stackedWidgetSnap->setCurrentWidget(m_bSnapHistoryShown ? m_pUi->pageHistSnap : m_pUi->pageRealSnap);
    SetStripSwitchTexts(m_pUi->btnSnap, m_pUi->labelSnap, kSnapSwitchTexts, m_bSnapHistoryShown);
}

void CAlameForFaceContrastDlg::OnBtnContrastHistory()
{
    m_bContrastHistoryShown = !m_bContrastHistoryShown;
    if (m_bContrastHistoryShown) {
        setCursor(Qt::WaitCursor);
        QScrollBar* bar = m_pUi->scrollArea->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    m_pUi->stackedWidgetContrast->setCurrentWidget(m_bContrastHistoryShown ? m_pUi->pageHistContrast
                                                                           : m_pUi->pageRealContrast);
    SetStripSwitchTexts(m_pUi->btnContrastHistorty, m_pUi->labelContrast, kContrastSwitchTexts,
                        m_bContrastHistoryShown);
}

void CAlameForFaceContrastDlg::OnBtnHFPDHistory()
{
    m_bHFPDHistoryShown = !m_bHFPDHistoryShown;
    m_pUi->stackedWidgetHFPD->setCurrentWidget(m_bHFPDHistoryShown ? m_pUi->pageHistHFPD : m_pUi->pageRealHFPD);
    if (m_bHFPDHistoryShown) {
        QScrollBar* bar = m_pUi->m_pScrollAreaHFPDHis->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    SetStripSwitchTexts(m_pUi->m_pBtnHFPDHistorty, m_pUi->m_pLabelHFPD, kHFPDSwitchTexts, m_bHFPDHistoryShown);
}

// The history's newest card is reachable only once the page is laid out:
// the scroll timer's tick moves the bar.
void CAlameForFaceContrastDlg::OnSnapTabChange(int)
{
    if (!m_bSnapHistoryShown)
        return;
    m_pScrollBarToMove = m_pUi->scrollArea_2->horizontalScrollBar();
    m_pScrollTimer->start();
}

void CAlameForFaceContrastDlg::OnContrastTabChange(int)
{
    if (!m_bContrastHistoryShown)
        return;
    m_pScrollBarToMove = m_pUi->scrollArea->verticalScrollBar();
    m_pScrollTimer->start();
}

void CAlameForFaceContrastDlg::OnTimerScrollBar()
{
    m_pScrollTimer->stop();
    if (m_pScrollBarToMove)
        m_pScrollBarToMove->setValue(m_pScrollBarToMove->maximum());
    setCursor(Qt::ArrowCursor);
}

// ---- Tab notices ----

void CAlameForFaceContrastDlg::SetTabNotice(int tab)
{
    m_pUi->tabWidget->setTabIcon(tab, QIcon(QLatin1String(kStripTabNoticeIcon)));
}

void CAlameForFaceContrastDlg::OnCurrentTabChanged(int index)
{
    m_pUi->tabWidget->setTabIcon(index == kStripComparisonTab ? kStripComparisonTab : kStripHFPDTab, QIcon());
}

}  // namespace Corvane
