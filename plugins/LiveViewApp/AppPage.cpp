#include "LiveViewApp/AppPage.h"

#include <QWidget>

// Outside any namespace, as Qt's resource macro needs.
static void InitLiveViewAppImages()
{
    Q_INIT_RESOURCE(LiveViewApp);
}

namespace LiveViewApp {

CAppPage::CAppPage(const Corvane::PageTexts& texts, const char* workInfo) : m_texts(texts), m_pWorkInfo(workInfo)
{
    InitLiveViewAppImages();
}

CAppPage::~CAppPage()
{
    delete m_pView.data();
}

QString CAppPage::GetFrameID() const
{
    return m_texts.FrameID();
}

QString CAppPage::GetPanelName() const
{
    return m_texts.Translate(m_texts.name);
}

QString CAppPage::GetPanelDescription() const
{
    return m_texts.Translate(m_texts.description);
}

QPixmap CAppPage::GetPanelIcon() const
{
    return Corvane::PageTexts::Picture(m_texts.panelIcon);
}

QString CAppPage::GetTabName() const
{
    return GetPanelName();
}

QPixmap CAppPage::GetTabIcon() const
{
    return Corvane::PageTexts::Picture(m_texts.tabIcon);
}

QString CAppPage::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CAppPage::GetMenuIcon() const
{
    return Corvane::PageTexts::Picture(m_texts.menuIcon);
}

QString CAppPage::GetWorkInfomation() const
{
    return m_texts.Translate(m_pWorkInfo);
}

// Built on first use, so that a page opened before InitUi still shows.
QWidget* CAppPage::GetOperatorView() const
{
    if (!m_pView)
        m_pView = MakeView();
    return m_pView;
}

// The view waits for its first use: a page never opened costs the start nothing.
void CAppPage::InitUi() {}

}  // namespace LiveViewApp
