#include "ui/MainWindow/Title/Guide/GuideDelegate.h"

#include <QCoreApplication>

#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"
#include "ui/MainWindow/Title/Guide/HomePageWidget.h"

namespace Corvane {

CGuideDelegate::CGuideDelegate(Ui::CGuideDialogClass* form) : CHomeStepGuideDelegate(form, "CGuideDelegate")
{
    m_pDialogUi->pSwitchWidget->addWidget(new CHomePageWidget);
    m_pDialogUi->pSwitchWidget->addWidget(new CGuidePageWidget(form));
}

void CGuideDelegate::Home()
{
    ShowHomePage(QCoreApplication::translate("CGuideDelegate", "Close"));
    QPushButton* link = m_pDialogUi->pLinkBtn;
    link->setText(QCoreApplication::translate("CGuideDelegate", "Config Device and Record Schedule"));
    link->show();
    link->setFixedWidth(link->sizeHint().width() + 20);
    link->setFocus();
}

}  // namespace Corvane
