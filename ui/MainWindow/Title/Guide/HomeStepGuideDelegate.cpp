#include "ui/MainWindow/Title/Guide/HomeStepGuideDelegate.h"

#include <QtDebug>

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"
#include "ui/MainWindow/Title/Guide/GuideDialogForm.h"

namespace Corvane {

CHomeStepGuideDelegate::CHomeStepGuideDelegate(Ui::CGuideDialogClass* form, const char* who)
    : CAbstractGuideDelegate(form), m_szWho(who)
{
}

QStackedWidget* CHomeStepGuideDelegate::Pages() const
{
    return m_pDialogUi->pSwitchWidget;
}

CAbstractGuideDelegate* CHomeStepGuideDelegate::ShownStepPage() const
{
    return dynamic_cast<CAbstractGuideDelegate*>(Pages()->currentWidget());
}

void CHomeStepGuideDelegate::ShowHomePage(const QString& closeText)
{
    if (CAbstractGuideDelegate* step = ShownStepPage())
        step->Home();
    m_pDialogUi->pPreviousBtn->hide();
    m_pDialogUi->pHomeBtn->hide();
    m_pDialogUi->pNextBtn->hide();
    m_pDialogUi->pCloseBtn->setText(closeText);
    QStackedWidget* pages = Pages();
    for (int i = 0; i < pages->count(); ++i) {
        auto* page = qobject_cast<CAbstractPageWidget*>(pages->widget(i));
        if (page && page->GetPageType() == CAbstractPageWidget::HomePage) {
            pages->setCurrentIndex(i);
            return;
        }
    }
}

void CHomeStepGuideDelegate::Next()
{
    auto* shown = qobject_cast<CAbstractPageWidget*>(Pages()->currentWidget());
    if (!shown) {
        qWarning() << m_szWho << "Next: the current page is no guide page";
        return;
    }
    Pages()->setCurrentIndex(kStepPageIndex);
    CAbstractGuideDelegate* step = ShownStepPage();
    if (!step) {
        qWarning() << m_szWho << "Next: page" << kStepPageIndex << "is no step page";
        return;
    }
    if (shown->GetPageType() == CAbstractPageWidget::HomePage)
        step->Home();
    else
        step->Next();
}

void CHomeStepGuideDelegate::Previous()
{
    Pages()->setCurrentIndex(kStepPageIndex);
    if (CAbstractGuideDelegate* step = ShownStepPage())
        step->Previous();
}

bool CHomeStepGuideDelegate::Finished()
{
    CAbstractGuideDelegate* step = ShownStepPage();
    return step && step->Finished();
}

}  // namespace Corvane
