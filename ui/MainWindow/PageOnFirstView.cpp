#include "ui/MainWindow/PageOnFirstView.h"

#include <QWidget>

namespace Corvane {

CPageOnFirstView::CPageOnFirstView(Maker maker, Updater afterUserSwitch)
    : m_maker(std::move(maker)), m_afterUserSwitch(std::move(afterUserSwitch))
{
}

CPageOnFirstView::~CPageOnFirstView()
{
    delete m_pPage.data();
}

void CPageOnFirstView::Want()
{
    if (!m_pPage)
        m_bWanted = true;
}

QWidget* CPageOnFirstView::View()
{
    if (m_bWanted) {
        m_bWanted = false;
        m_pPage = m_maker();
        if (m_bUserSwitchPending && m_afterUserSwitch)
            m_afterUserSwitch(m_pPage.data());
        m_bUserSwitchPending = false;
    }
    return m_pPage.data();
}

QWidget* CPageOnFirstView::Built() const
{
    return m_pPage.data();
}

void CPageOnFirstView::SwitchUser()
{
    if (!m_pPage)
        m_bUserSwitchPending = true;
    else if (m_afterUserSwitch)
        m_afterUserSwitch(m_pPage.data());
}

}  // namespace Corvane
