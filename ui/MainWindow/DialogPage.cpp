#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

QString CDialogPage::GetFrameID() const
{
    return m_texts.FrameID();
}

QString CDialogPage::GetPanelName() const
{
    return m_texts.Translate(m_texts.name);
}

QString CDialogPage::GetPanelDescription() const
{
    return m_texts.Translate(m_texts.description);
}

QPixmap CDialogPage::GetPanelIcon() const
{
    return PageTexts::Picture(m_texts.panelIcon);
}

QString CDialogPage::GetTabName() const
{
    return m_texts.Translate(m_texts.name);
}

QPixmap CDialogPage::GetTabIcon() const
{
    return PageTexts::Picture(m_texts.tabIcon);
}

QString CDialogPage::GetMenuName() const
{
    return m_texts.Translate(m_texts.name);
}

QPixmap CDialogPage::GetMenuIcon() const
{
    return PageTexts::Picture(m_texts.menuIcon);
}

}  // namespace Corvane
