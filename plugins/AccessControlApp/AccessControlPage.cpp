#include "AccessControlApp/AccessControlPage.h"

#include <QWidget>

namespace AccessControlApp {

CAccessControlPage::CAccessControlPage(QString frameID, PageLook look, std::function<QWidget*()> makeView)
    : m_strFrameID(std::move(frameID)), m_look(std::move(look)), m_makeView(std::move(makeView))
{
}

CAccessControlPage::~CAccessControlPage()
{
    delete m_pView.data();
}

QWidget* CAccessControlPage::GetOperatorView() const
{
    if (!m_pView && m_makeView)
        m_pView = m_makeView();
    return m_pView.data();
}

void CAccessControlPage::InitUi()
{
    GetOperatorView();
}

}  // namespace AccessControlApp
