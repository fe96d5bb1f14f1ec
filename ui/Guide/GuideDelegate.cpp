#include "ui/Guide/GuideDelegate.h"

#include <QCoreApplication>
#include <QtDebug>

#include "ui/Guide/GuideDialogForm.h"
#include "ui/Guide/GuidePageWidget.h"
#include "ui/Guide/HomePageWidget.h"

namespace Corvane {
namespace {

constexpr int kGuideDelegateStepPage = 1;

}  // namespace

CGuideDelegate::CGuideDelegate(Ui::CGuideDialogClass* form) : CAbstractGuideDelegate(form)
{
    m_pDialogUi->pSwitchWidget->addWidget(new CHomePageWidget);
    m_pDialogUi->pSwitchWidget->addWidget(new CGuidePageWidget(form));
}

CGuidePageWidget* CGuideDelegate::CurrentStepPage() const
{
    return qobject_cast<CGuidePageWidget*>(m_pDialogUi->pSwitchWidget->currentWidget());
}

void CGuideDelegate::Home()
{
    if (CGuidePageWidget* step = CurrentStepPage())
        step->Home();
    QStackedWidget* pages = m_pDialogUi->pSwitchWidget;
    for (int i = 0; i < pages->count(); ++i) {
        auto* page = qobject_cast<CAbstractPageWidget*>(pages->widget(i));
        if (page && page->GetPageType() == CAbstractPageWidget::HomePage) {
            pages->setCurrentIndex(i);
            break;
        }
    }
    m_pDialogUi->pPreviousBtn->hide();
    m_pDialogUi->pHomeBtn->hide();
    m_pDialogUi->pNextBtn->hide();
    m_pDialogUi->pCloseBtn->setText(QCoreApplication::translate("CGuideDelegate", "Close"));
    QPushButton* link = m_pDialogUi->pLinkBtn;
    link->setText(QCoreApplication::translate("CGuideDelegate", "Config Device and Record Schedule"));
    link->show();
    link->setFixedWidth(link->sizeHint().width() + 20);
    link->setFocus();
}

void CGuideDelegate::Next()
{
    QStackedWidget* pages = m_pDialogUi->pSwitchWidget;
    auto* shown = qobject_cast<CAbstractPageWidget*>(pages->currentWidget());
    if (!shown) {
        qWarning() << "CGuideDelegate::Next: the current page is no guide page";
        return;
    }
    pages->setCurrentIndex(kGuideDelegateStepPage);
    CGuidePageWidget* step = CurrentStepPage();
    if (!step) {
        qWarning() << "CGuideDelegate::Next: page" << kGuideDelegateStepPage << "is no step page";
        return;
    }
    if (shown->GetPageType() == CAbstractPageWidget::HomePage)
        step->Home();
    else
        step->Next();
}

void CGuideDelegate::Previous()
{
    m_pDialogUi->pSwitchWidget->setCurrentIndex(kGuideDelegateStepPage);
    if (CGuidePageWidget* step = CurrentStepPage())
        step->Previous();
}

bool CGuideDelegate::Finished()
{
    CGuidePageWidget* step = CurrentStepPage();
    return step && step->Finished();
}

}  // namespace Corvane
