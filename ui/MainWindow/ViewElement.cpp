#include "ui/MainWindow/ViewElement.h"

#include "ui/MainWindow/IAbstractWidget.h"

namespace Corvane {

CViewElement::CViewElement(const QString& frameID, const QString& pluginPID, const QString& panelName,
                           const QString& panelDescription, const QPixmap& panelIcon, const QString& tabName,
                           const QPixmap& tabIcon, const QString& menuName, const QPixmap& menuIcon)
    : m_strFrameID(frameID), m_strPluginPID(pluginPID), m_strPanelName(panelName),
      m_strPanelDescription(panelDescription), m_pixPanelIcon(panelIcon), m_strTabName(tabName), m_pixTabIcon(tabIcon),
      m_strMenuName(menuName), m_pixMenuIcon(menuIcon)
{
}

// Members are initialised in declaration order, which is the order the page is asked in.
CViewElement::CViewElement(const corvane::IAbstractWidget& page, const QString& pluginPID)
    : m_strFrameID(page.GetFrameID()), m_strPluginPID(pluginPID), m_strPanelName(page.GetPanelName()),
      m_strPanelDescription(page.GetPanelDescription()), m_pixPanelIcon(page.GetPanelIcon()),
      m_strTabName(page.GetTabName()), m_pixTabIcon(page.GetTabIcon()), m_strMenuName(page.GetMenuName()),
      m_pixMenuIcon(page.GetMenuIcon())
{
}

}  // namespace Corvane
