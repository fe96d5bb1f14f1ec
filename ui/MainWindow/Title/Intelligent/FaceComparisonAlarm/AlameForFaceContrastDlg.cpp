// The face-comparison alarm page: construction, its life between the page
// descriptor's calls, and the camera filter. The live view is in
// AlameForFaceContrastDlgPreview.cpp, the strips in AlameForFaceContrastDlgStrips.cpp.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"

#include <QTimer>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SelectCutNum.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/LogicModel.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmPageParts.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceComparisonAlarmResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ui_AlarmForFaceContrast.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

// The frequent-person tab exists only in the Chinese interface.
constexpr int kFaceContrastChineseLanguage = 1;
constexpr int kFaceContrastHFPDTab = 1;
// Two comparison cards (five frequent persons) in the height the first-start
// window leaves below the tab bar and the header.
constexpr int kLeastRightStripHeight = 480;

// The right-hand strips are 600 high where the window has room; in the
// first-start window they give way, so that the page stands without a
// scroll bar.
void LetRightStripsShorten(Ui_AlarmForFaceContrast& ui)
{
    for (QWidget* strip : {ui.stackedWidgetContrast, ui.stackedWidgetHFPD})
        strip->setMinimumHeight(kLeastRightStripHeight);
}

}  // namespace

CAlameForFaceContrastDlg::CAlameForFaceContrastDlg(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_AlarmForFaceContrast>()),
      m_contrastQueue("face comparison", kQueueCapacity), m_hfpdQueue("frequent person", kQueueCapacity)
{
    InitFaceComparisonAlarmResources();
    m_pUi->setupUi(this);
    LetRightStripsShorten(*m_pUi);
    m_pUi->btnSnap->setText(tr("History Snap"));
    m_pUi->labelSnap->setText(tr("Real Snap"));
    m_pUi->btnContrastHistorty->setText(tr("Historical Face Picture Compare"));
    m_pUi->labelContrast->setText(tr("Face Picture Compare"));
    InitStyle();
    InitCameraTree();
    InitPlayWindows();
    InitSplit();
    InitPtz();
    if (m_pGroupModel) {
        connect(m_pGroupModel, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), this,
                SLOT(OnGroupRowsAboutToBeRemoved(QModelIndex, int, int)));
    }
    InitStrips();
    InitStripConnections();
    m_pAlarmFilterDlg = new CAlarmFilterDlg(this);
    // Held without a parent: the details fetch outlives no page, the manager outlives every page.
    CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>::Instance();
    connect(m_pUi->tabWidget, SIGNAL(currentChanged(int)), this, SLOT(OnCurrentTabChanged(int)));
    if (ClientConfig()->GetClientLanguage() != kFaceContrastChineseLanguage)
        m_pUi->tabWidget->removeTab(kFaceContrastHFPDTab);
    m_pUi->tabWidget->setCurrentIndex(0);
    m_pUi->stackedWidgetContrast->setCurrentIndex(0);
    m_pUi->stackedWidgetHFPD->setCurrentIndex(0);
}

CAlameForFaceContrastDlg::~CAlameForFaceContrastDlg()
{
    ClosePreview();
    m_pAlarmTimer->stop();
    delete m_pAlarmTimer;
    m_pAlarmTimer = nullptr;
    m_pSnapStrip.reset();
    m_pContrastStrip.reset();
    m_pHFPDStrip.reset();
    for (CStreamPlayWindow* window : m_vecPlayWindows)
        window->Uninit();
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
    delete m_pSelectCutNum;
    delete m_pWidgetLayoutMgr;
    qDeleteAll(m_vecPlayWindows);
    m_vecPlayWindows.clear();
    delete m_pMWController;
}

void CAlameForFaceContrastDlg::InitStyle()
{
    setStyleSheet(AlarmPageStyleSheet());
    m_pUi->pBtnShrink->setStyleSheet(
        QStringLiteral("border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepHide.png);"));
    m_pUi->pBtnShrinkBottom->setStyleSheet(
        QStringLiteral("border-image: url(:/Corvane/Split/Images/Public/Control/Split/SepHideH.png);"));
}

void CAlameForFaceContrastDlg::EnableFunction(bool bEnable)
{
    if (!m_bFirstEnable) {
        m_bFirstEnable = true;
        m_pAlarmFilterDlg->SetFaceContrastCamAllDisplay();
    }
    m_bEnabled = bEnable;
    if (bEnable)
        m_pAlarmTimer->start();
    else
        m_pAlarmTimer->stop();
}

void CAlameForFaceContrastDlg::SetAlarmInterval(int ms)
{
    m_pAlarmTimer->setInterval(ms);
}

void CAlameForFaceContrastDlg::SetQueueCapacity(int capacity)
{
    m_contrastQueue.SetCapacity(capacity);
    m_hfpdQueue.SetCapacity(capacity);
}

// A confirmed choice applies to alarms that arrive from now on.
void CAlameForFaceContrastDlg::OnBtnAlarmFilter()
{
    m_pAlarmFilterDlg->AboutToShow();
    m_pAlarmFilterDlg->exec();
}

}  // namespace Corvane
