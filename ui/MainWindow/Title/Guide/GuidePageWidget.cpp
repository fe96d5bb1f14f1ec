#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"

#include <QStackedWidget>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"
#include "ui/MainWindow/Title/Guide/GuideLentPanel.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"

namespace Corvane {
namespace {

const char kGuidePageLogger[] = "[Guide]";
// The device-management panel's tabs the steps show.
constexpr int kGuidePageDeviceTab = 0;
constexpr int kGuidePageGroupTab = 1;

}  // namespace

CGuidePageWidget::CGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent)
    : CAbstractPageWidget(parent), CAbstractGuideDelegate(form)
{
    m_ui.setupUi(this);
    FOUNDRY_LOG_INFO(kGuidePageLogger, "[iWndId > 0 Success.]");
    m_pLentPanel = std::make_unique<CGuideLentPanel>(m_ui.pGuideWidget);
    m_pRecordSchedule = new CRecordSchedule(nullptr);
    m_ui.pGuideWidget->addWidget(m_pRecordSchedule);
    m_ui.m_pStepFrame->SetSteps({tr("Device Management"), tr("Group Management"),
                                 CRecordScheduleInterface().GetPanelName()});
}

CGuidePageWidget::~CGuidePageWidget()
{
    m_pLentPanel->Return();
}

CResourceMgr* CGuidePageWidget::GetResourceMgr() const
{
    return m_pLentPanel->Get();
}

void CGuidePageWidget::PopupSaveInformation()
{
    if (m_ui.pGuideWidget->currentWidget() == m_pRecordSchedule)
        m_pRecordSchedule->IsWorking();
}

void CGuidePageWidget::ShowInnerPage(int index)
{
    m_ui.pGuideWidget->setCurrentIndex(index);
}

void CGuidePageWidget::ShowStepButtons()
{
    m_pDialogUi->pCloseBtn->setText(tr("Finished"));
    m_pDialogUi->pLinkBtn->hide();
    m_pDialogUi->pHomeBtn->show();
}

void CGuidePageWidget::Home()
{
    ShowStepButtons();
    PopupSaveInformation();
    m_pLentPanel->SetTab(kGuidePageDeviceTab);
    ShowInnerPage(0);
    // Without the panel the record schedule is the only inner page.
    m_pDialogUi->pNextBtn->setVisible(m_ui.pGuideWidget->count() > 1);
    m_pDialogUi->pPreviousBtn->hide();
    m_iStep = DeviceStep;
    m_ui.m_pStepFrame->Home();
}

void CGuidePageWidget::Next()
{
    ShowStepButtons();
    if (m_iStep == DeviceStep) {
        m_pLentPanel->SetTab(kGuidePageGroupTab);
        ShowInnerPage(0);
        m_pDialogUi->pPreviousBtn->show();
        m_pDialogUi->pNextBtn->show();
        m_iStep = GroupStep;
    } else if (m_iStep == GroupStep) {
        ShowInnerPage(m_ui.pGuideWidget->indexOf(m_pRecordSchedule));
        m_pDialogUi->pPreviousBtn->show();
        m_pDialogUi->pNextBtn->hide();
        m_iStep = RecordScheduleStep;
    }
    m_ui.m_pStepFrame->Next();
}

void CGuidePageWidget::Previous()
{
    ShowStepButtons();
    PopupSaveInformation();
    ShowInnerPage(0);
    m_pDialogUi->pNextBtn->show();
    if (m_iStep == GroupStep) {
        m_pLentPanel->SetTab(kGuidePageDeviceTab);
        m_pDialogUi->pPreviousBtn->hide();
        m_iStep = DeviceStep;
    } else if (m_iStep == RecordScheduleStep) {
        m_pLentPanel->SetTab(kGuidePageGroupTab);
        m_pDialogUi->pPreviousBtn->show();
        m_iStep = GroupStep;
    }
    m_ui.m_pStepFrame->Previous();
}

bool CGuidePageWidget::Finished()
{
    PopupSaveInformation();
    return true;
}

}  // namespace Corvane
