// The steps of a page entry whose widget is made on first view.

#include "ui/MainWindow/FirstViewPage.h"

namespace Corvane {

CFirstViewPage::CFirstViewPage(const PageTexts& texts, CPageOnFirstView::Maker maker,
                               CPageOnFirstView::Updater afterUserSwitch)
    : CIdlePage(texts), m_page(std::move(maker), std::move(afterUserSwitch))
{
}

CFirstViewPage::~CFirstViewPage() = default;

QWidget* CFirstViewPage::GetOperatorView() const
{
    return m_page.View();
}

void CFirstViewPage::InitUi()
{
    m_page.Want();
}

void CFirstViewPage::UpdateAfterSwitchUser()
{
    m_page.SwitchUser();
}

}  // namespace Corvane
