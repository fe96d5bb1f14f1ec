#include "ui/MainWindow/Title/Guide/AlarmGuideDelegate.h"

#include <QCoreApplication>

#include "ui/MainWindow/Title/Guide/AlarmGuidePageWidget.h"
#include "ui/MainWindow/Title/Guide/AlarmHostHomePage.h"
#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"

namespace Corvane {

CAlarmGuideDelegate::CAlarmGuideDelegate(Ui::CGuideDialogClass* form)
    : CHomeStepGuideDelegate(form, "CAlarmGuideDelegate")
{
    auto* home = new CAlarmHostHomePage;
    m_pDialogUi->pSwitchWidget->addWidget(home);
    m_pDialogUi->pSwitchWidget->addWidget(new CAlarmGuidePageWidget(form));
    // Entering runs the dialog's Next handling through the hidden link button.
    QPushButton* link = m_pDialogUi->pLinkBtn;
    QObject::connect(home, &CAlarmHostHomePage::SignalEnterClicked, link, [link] { emit link->clicked(); });
}

CAlarmGuideDelegate::~CAlarmGuideDelegate() = default;

// The home page shows without any bottom bar.
void CAlarmGuideDelegate::Home()
{
    ShowHomePage(QCoreApplication::translate("CAlarmGuideDelegate", "Close"));
    m_pDialogUi->pLinkBtn->hide();
    m_pDialogUi->pCloseBtn->hide();
    m_pDialogUi->m_pCtrlFrame->hide();
}

}  // namespace Corvane
