#pragma once

#include <QPixmap>
#include <QString>

namespace corvane {
class IAbstractWidget;
}

namespace Corvane {

// What menus, the control panel and tab bars show of a page: its key, names
// and icons, copied when the descriptor is made.
class CViewElement
{
public:
    CViewElement(const QString& frameID, const QString& pluginPID, const QString& panelName,
                 const QString& panelDescription, const QPixmap& panelIcon, const QString& tabName,
                 const QPixmap& tabIcon, const QString& menuName, const QPixmap& menuIcon);
    // Asks the page for its names and icons, in the order of the fields.
    CViewElement(const corvane::IAbstractWidget& page, const QString& pluginPID);
    virtual ~CViewElement() = default;

    const QString& GetFrameID() const { return m_strFrameID; }
    const QString& GetPluginPID() const { return m_strPluginPID; }
    const QString& GetPanelName() const { return m_strPanelName; }
    const QString& GetPanelDescription() const { return m_strPanelDescription; }
    const QPixmap& GetPanelIcon() const { return m_pixPanelIcon; }
    const QString& GetTabName() const { return m_strTabName; }
    const QPixmap& GetTabIcon() const { return m_pixTabIcon; }
    const QString& GetMenuName() const { return m_strMenuName; }
    const QPixmap& GetMenuIcon() const { return m_pixMenuIcon; }
    bool IsKey(const QString& frameID, const QString& pluginPID) const
    {
        return m_strFrameID == frameID && m_strPluginPID == pluginPID;
    }

private:
    QString m_strFrameID;
    QString m_strPluginPID;
    QString m_strPanelName;
    QString m_strPanelDescription;
    QPixmap m_pixPanelIcon;
    QString m_strTabName;
    QPixmap m_pixTabIcon;
    QString m_strMenuName;
    QPixmap m_pixMenuIcon;
};

}  // namespace Corvane
