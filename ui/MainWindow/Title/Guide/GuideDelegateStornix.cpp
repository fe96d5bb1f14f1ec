#include "ui/MainWindow/Title/Guide/GuideDelegateStornix.h"

#include <QStackedWidget>

#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidgetStornix.h"

namespace Corvane {

CGuideDelegateStornix::CGuideDelegateStornix(Ui::CGuideDialogClass* form) : CAbstractGuideDelegate(form)
{
    m_pDialogUi->pSwitchWidget->addWidget(new CGuidePageWidgetStornix(form));
}

CGuidePageWidgetStornix* CGuideDelegateStornix::StepPage() const
{
    return qobject_cast<CGuidePageWidgetStornix*>(m_pDialogUi->pSwitchWidget->widget(0));
}

void CGuideDelegateStornix::Home()
{
    m_pDialogUi->pSwitchWidget->setCurrentIndex(0);
    StepPage()->Home();
    m_pDialogUi->pLinkBtn->hide();
    m_pDialogUi->pHomeBtn->hide();
}

void CGuideDelegateStornix::Previous()
{
    StepPage()->Previous();
    m_pDialogUi->pHomeBtn->hide();
}

void CGuideDelegateStornix::Next()
{
    StepPage()->Next();
    m_pDialogUi->pHomeBtn->hide();
}

bool CGuideDelegateStornix::Finished()
{
    return StepPage()->Finished();
}

}  // namespace Corvane
