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

// The view reads the site when it is built: a page the operator never opens
// costs the start nothing.
void CAccessControlPage::InitUi() {}

}  // namespace AccessControlApp
