#include "ui/MainWindow/Title/Guide/GuidePageWidgetStornix.h"

#include <QStackedWidget>

#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"
#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"
#include "ui/Stornix/CameraImportWidget.h"
#include "ui/Stornix/DiskConfigInterface.h"
#include "ui/Stornix/DiskConfigWidget.h"
#include "ui/Stornix/ImportCameraInterface.h"

namespace Corvane {

CGuidePageWidgetStornix::CGuidePageWidgetStornix(Ui::CGuideDialogClass* form, QWidget* parent)
    : CAbstractPageWidget(parent), CAbstractGuideDelegate(form)
{
    m_ui.setupUi(this);
    m_ui.pGuideWidget->addWidget(new CDiskConfigWidget(nullptr));
    m_ui.pGuideWidget->addWidget(new CCameraImportWidget(nullptr));
    m_pRecordSchedule = new CRecordSchedule(nullptr);
    m_ui.pGuideWidget->addWidget(m_pRecordSchedule);
    m_ui.m_pStepFrame->SetSteps({CDiskConfigInterface().GetPanelName(), CImportCameraInterface().GetPanelName(),
                                 CRecordScheduleInterface().GetPanelName()});
}

void CGuidePageWidgetStornix::PopupSaveInformation()
{
    if (m_ui.pGuideWidget->currentWidget() == m_pRecordSchedule)
        m_pRecordSchedule->IsWorking();
}

void CGuidePageWidgetStornix::ShowStep(int index)
{
    m_pDialogUi->pCloseBtn->setText(tr("Finished"));
    m_pDialogUi->pLinkBtn->hide();
    m_pDialogUi->pHomeBtn->show();
    m_ui.pGuideWidget->setCurrentIndex(index);
    m_pDialogUi->pNextBtn->setVisible(index < m_ui.pGuideWidget->count() - 1);
    m_pDialogUi->pPreviousBtn->setVisible(index != 0);
}

void CGuidePageWidgetStornix::Home()
{
    PopupSaveInformation();
    ShowStep(0);
    m_ui.m_pStepFrame->Home();
}

void CGuidePageWidgetStornix::Previous()
{
    PopupSaveInformation();
    ShowStep(std::max(m_ui.pGuideWidget->currentIndex() - 1, 0));
    m_ui.m_pStepFrame->Previous();
}

void CGuidePageWidgetStornix::Next()
{
    ShowStep(std::min(m_ui.pGuideWidget->currentIndex() + 1, m_ui.pGuideWidget->count() - 1));
    m_ui.m_pStepFrame->Next();
}

bool CGuidePageWidgetStornix::Finished()
{
    PopupSaveInformation();
    return true;
}

}  // namespace Corvane
