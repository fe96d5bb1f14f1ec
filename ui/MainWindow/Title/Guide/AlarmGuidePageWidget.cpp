#include "ui/MainWindow/Title/Guide/AlarmGuidePageWidget.h"

#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Guide/CurDealAlarm.h"
#include "ui/MainWindow/Title/Guide/DevConfigWidget.h"
#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"
#include "ui/MainWindow/Title/Guide/GuideLentPanel.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace Corvane {
namespace {

const char kAlarmGuideLogger[] = "[Guide]";
constexpr int kAlarmGuideDeviceTab = 0;

// Why the device-management panel refused its selection.
enum SelectionRefusal
{
    NothingSelected = 1,
    DeviceOffline = 2,
    NotAlarmHost = 3,
    NoConfigRight = 4,
};

// The refusal of the right check is told by the check itself.
QString SelectionRefusalText(int reason)
{
    switch (reason) {
    case NotAlarmHost:
        return CAlarmGuidePageWidget::tr("Device not supported. Select the security control panel.");
    case DeviceOffline:
        return CAlarmGuidePageWidget::tr("The device is offline. Select online device for configuration.");
    case NoConfigRight:
        return QString();
    default:
        return CAlarmGuidePageWidget::tr("Select one device and click Next.");
    }
}

}  // namespace

CAlarmGuidePageWidget::CAlarmGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent)
    : CAbstractPageWidget(parent), CAbstractGuideDelegate(form)
{
    m_ui.setupUi(this);
    FOUNDRY_LOG_INFO(kAlarmGuideLogger, "[iWndId > 0 Success.]");
    m_pLentPanel = std::make_unique<CGuideLentPanel>(m_ui.pGuideWidget);
    // Without the panel the steps keep their pages: a note stands for it.
    if (!GetResourceMgr()) {
        auto* missing = new QLabel(tr("The device management is not available."), this);
        missing->setAlignment(Qt::AlignCenter);
        m_ui.pGuideWidget->addWidget(missing);
    }
    m_pDevConfigWidget = new CDevConfigWidget(this);
    m_ui.pGuideWidget->addWidget(m_pDevConfigWidget);
    m_pCurDealAlarm = new CCurDealAlarm(this);
    m_ui.pGuideWidget->addWidget(m_pCurDealAlarm);
    QPushButton* close = m_pDialogUi->pCloseBtn;
    connect(m_pCurDealAlarm, &CCurDealAlarm::SignalCompleteClicked, close, [close] { emit close->clicked(); });
    m_ui.m_pStepFrame->SetSteps({tr("Add Device"), tr("Device Settings"), tr("Completed")});
}

CAlarmGuidePageWidget::~CAlarmGuidePageWidget()
{
    m_pLentPanel->Return();
}

CResourceMgr* CAlarmGuidePageWidget::GetResourceMgr() const
{
    return m_pLentPanel->Get();
}

void CAlarmGuidePageWidget::ShowInner(QWidget* page)
{
    m_ui.pGuideWidget->setCurrentWidget(page);
}

void CAlarmGuidePageWidget::ShowStepButtons()
{
    m_pDialogUi->pCloseBtn->setText(tr("Finished"));
    m_pDialogUi->pLinkBtn->hide();
    m_pDialogUi->pHomeBtn->hide();
    m_pDialogUi->pCloseBtn->hide();
    m_pDialogUi->m_pCtrlFrame->show();
}

void CAlarmGuidePageWidget::Home()
{
    m_pLentPanel->SetTab(kAlarmGuideDeviceTab);
    // The bar's buttons close up to the right edge: the close button stays hidden.
    if (QLayoutItem* gap = m_pDialogUi->gridLayout_2->itemAtPosition(0, 5))
        if (QSpacerItem* spacer = gap->spacerItem()) {
            spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            m_pDialogUi->gridLayout_2->invalidate();
        }
    ShowStepButtons();
    m_ui.pGuideWidget->setCurrentIndex(0);
    m_pDialogUi->pNextBtn->show();
    m_pDialogUi->pPreviousBtn->hide();
    m_ui.m_pStepFrame->Home();
    m_iCurrentStep = AddDeviceStep;
}

bool CAlarmGuidePageWidget::TakeSelectedPanel()
{
    std::string guid;
    int reason = NothingSelected;
    CResourceMgr* panel = GetResourceMgr();
    if (panel && panel->GetSelectMarbDevGUIID(guid, reason)) {
        m_pDevConfigWidget->SetGuiID(guid);
        return true;
    }
    const QString refusal = SelectionRefusalText(reason);
    if (!refusal.isEmpty())
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            refusal, this);
    return false;
}

// Without the panel nothing can be selected, so step 0 never passes.
void CAlarmGuidePageWidget::Next()
{
    ShowStepButtons();
    if (m_iCurrentStep == AddDeviceStep) {
        if (!TakeSelectedPanel())
            return;
        ShowInner(m_pDevConfigWidget);
        m_pDialogUi->pPreviousBtn->show();
        m_pDialogUi->pNextBtn->show();
        m_iCurrentStep = DeviceSettingsStep;
    } else if (m_iCurrentStep == DeviceSettingsStep) {
        ShowInner(m_pCurDealAlarm);
        m_pDialogUi->pPreviousBtn->hide();
        m_pDialogUi->pNextBtn->hide();
        m_pDialogUi->m_pCtrlFrame->hide();
        m_iCurrentStep = CompletedStep;
    }
    m_ui.m_pStepFrame->Next();
}

void CAlarmGuidePageWidget::Previous()
{
    ShowStepButtons();
    m_ui.pGuideWidget->setCurrentIndex(0);
    m_pDialogUi->pNextBtn->show();
    if (m_iCurrentStep == DeviceSettingsStep) {
        m_pDialogUi->pPreviousBtn->hide();
        m_pLentPanel->SetTab(kAlarmGuideDeviceTab);
        m_iCurrentStep = AddDeviceStep;
    } else if (m_iCurrentStep == CompletedStep) {
        m_pDialogUi->pPreviousBtn->show();
        ShowInner(m_pDevConfigWidget);
        m_iCurrentStep = DeviceSettingsStep;
    }
    m_ui.m_pStepFrame->Previous();
}

bool CAlarmGuidePageWidget::Finished()
{
    return true;
}

}  // namespace Corvane
