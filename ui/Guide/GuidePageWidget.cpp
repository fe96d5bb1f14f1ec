#include "ui/Guide/GuidePageWidget.h"

#include <QGridLayout>
#include <QStackedWidget>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/Guide/GuideDialogForm.h"
#include "ui/Guide/GuideStepWidget.h"
#include "ui/Guide/GuideResourceMgr.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace Ui {

void CGuidePageWidgetClass::setupUi(QFrame* widget)
{
    widget->resize(714, 378);
    gridLayout = new QGridLayout(widget);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pStepFrame = new Corvane::CGuideStepWidget(widget);
    m_pStepFrame->setObjectName(QStringLiteral("m_pStepFrame"));
    m_pStepFrame->setFixedHeight(52);
    m_pStepFrame->setFrameShape(QFrame::NoFrame);
    m_pStepFrame->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(m_pStepFrame, 0, 0);
    pGuideWidget = new QStackedWidget(widget);
    pGuideWidget->setObjectName(QStringLiteral("pGuideWidget"));
    gridLayout->addWidget(pGuideWidget, 1, 0);
}

}  // namespace Ui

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
    BorrowResourceMgr();
    m_pRecordSchedule = new CRecordSchedule(nullptr);
    m_ui.pGuideWidget->addWidget(m_pRecordSchedule);
    m_ui.m_pStepFrame->SetSteps({tr("Device Management"), tr("Group Management"),
                                 CRecordScheduleInterface().GetPanelName()});
}

CGuidePageWidget::~CGuidePageWidget()
{
    ReturnResourceMgr();
}

void CGuidePageWidget::BorrowResourceMgr()
{
    m_pResMgrFrame = BorrowGuideResourceMgr(m_iOldTabIndex);
    if (m_pResMgrFrame)
        m_ui.pGuideWidget->addWidget(m_pResMgrFrame);
}

void CGuidePageWidget::ReturnResourceMgr()
{
    GiveBackGuideResourceMgr(m_pResMgrFrame, m_iOldTabIndex);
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

void CGuidePageWidget::SetPanelTab(int tab)
{
    if (m_pResMgrFrame)
        m_pResMgrFrame->SetCurrentTabIndex(tab);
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
    SetPanelTab(kGuidePageDeviceTab);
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
        SetPanelTab(kGuidePageGroupTab);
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
        SetPanelTab(kGuidePageDeviceTab);
        m_pDialogUi->pPreviousBtn->hide();
        m_iStep = DeviceStep;
    } else if (m_iStep == RecordScheduleStep) {
        SetPanelTab(kGuidePageGroupTab);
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
