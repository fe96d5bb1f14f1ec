#pragma once

#include <QPixmap>
#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "ui/MainWindow/IControlPanelManager.h"
#include "ui/MainWindow/ViewElement.h"

namespace corvane {
class IAbstractWidget;
}

namespace Corvane {

// Where an application plug-in's page stands among the tabs; a fixed tab
// keeps its place. Whether it may be closed is another matter: only the
// control panel, from which every page opens, may not.
struct TabSortElement
{
    QString frameID;
    QString pluginPID;
    bool fixed = false;
    bool closable = true;
};

// An application plug-in that offers a window of its own.
struct AuxiliaryElement
{
    QString pluginPID;
    QString name;
    QPixmap icon;
};

// The switches for the pages of the video-wall and the alarm-host plug-ins:
// both pages are always offered.
bool IsShowTvWall();
bool IsShowAlarmHostApp();

// The page descriptors: what menus, the control panel and the tab bars need
// to know of the pages without touching them, the tab order of the plug-ins'
// pages and the plug-ins' own windows. Built once at start-up, right after
// the page registry's Init(), and not changed afterwards. GUI thread.
class CViewElementManager : public CorvaGUIToolkit::CUiSingleton<CViewElementManager>
{
public:
    virtual ~CViewElementManager() = default;

    // Builds the three lists anew from the page registry and the plug-ins.
    void Init();
    // Nothing to take down: the descriptors stay until the process ends.
    void UnInit() {}

    // Nothing for a null page or a key that has a descriptor already.
    void AddViewElement(const corvane::IAbstractWidget* page, const QString& pluginPID);
    bool HasViewElement(const QString& frameID, const QString& pluginPID) const;
    // Null when there is none; valid while the list is unchanged (after start-up, always).
    const CViewElement* GetViewElement(const QString& frameID, const QString& pluginPID) const;
    // Management panel: fresh descriptors of the registry's management pages,
    // out emptied first. Operation panel: the stored descriptors of the other
    // pages but the control panel, appended to out. False for any other type.
    bool GetViewElements(IControlPanelManager::ViewType type, QVector<CViewElement>& out) const;
    void GetAllViewElements(QVector<CViewElement>& out) const;
    // The control panel first, then the plug-ins' main pages in load order.
    void GetOperationSortTabs(QVector<TabSortElement>& out) const;
    // False for a page that is not in the tab order.
    bool IsFixed(const QString& frameID, const QString& pluginPID) const;
    // Whether the page's tab has a close button; true for a page that is not in the tab order.
    bool IsClosable(const QString& frameID, const QString& pluginPID) const;
    void GetAllAuxiliaryElements(QVector<AuxiliaryElement>& out) const;

private:
    void BuildViewElements();
    void BuildOperationSortTabs();
    void BuildAuxiliaryElements();
    const TabSortElement* FindSortTab(const QString& frameID, const QString& pluginPID) const;

    QVector<CViewElement> m_vecViewElements;
    QVector<TabSortElement> m_vecSortTabs;
    QVector<AuxiliaryElement> m_vecAuxiliaries;
};

}  // namespace Corvane
