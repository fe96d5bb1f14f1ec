#pragma once

// The "Event Management" page: a frame built from the shared event form,
// holding the event pages that work on it by key (0 the camera-event tab, 1
// to 7 the alarm-input, exception, arming-region, access-control and linkage
// pages, 8 the alarm-panel page). It shows the tabs the connected devices
// need and offers to save a page's changes when the operator leaves its tab.

#include <QFrame>
#include <QMap>

#include <initializer_list>

#include "ui_EventManagement.h"

class CBaseEventConfig;

namespace Corvane {

class CAfterWait;

class CEventManagement : public QFrame
{
    Q_OBJECT

public:
    explicit CEventManagement(QWidget* parent = nullptr);
    ~CEventManagement() override;

    void ShowView();
    void HideView();
    void UpdateAfterSwitchUser();
    // Offers to save the current tab's page; always false.
    bool IsWorking() const;
    // The optional client-action rows of every page.
    void SetTvWallConfigItem();
    void LoadConfigUI();

private slots:
    void OnCurrentTabChanged(int iIndex);
    void OnSupportDeviceTypeUpdated();
    void OnACSDeviceChanged(int nDevcount);
    void OnFerrantDeviceChanged(int nDevcount);

protected:
    // Hosts extending the page reach the pages through the map.
    QMap<int, CBaseEventConfig*>& Pages() { return m_mapEventConfig; }

private:
    // The page keys.
    enum PageKey
    {
        CameraKey = 0,
        AlarmInKey = 1,
        DeviceKey = 2,
        RegionKey = 3,
        ACSKey = 4,
        CardLinkKey = 5,
        CrossDeviceKey = 6,
        ChanCtrlKey = 7,
        FerrantKey = 8,
    };

    void SetTabTexts();
    // The tab's title from kTabs[key], over two lines where it has several
    // words; its tool tip keeps it on one.
    void SetTabTitle(int index, int key);
    void HideAreaButtons();
    void RemoveHiddenTabs();
    void FillAlarmInActions();
    void SetTabIcon(QWidget* tabPage, const char* icon);
    void AskToSave(CBaseEventConfig& page, QWidget* parent) const;
    void UpdatePages();
    void InsertRegionTab();
    void ChangeACSTab(int nDevcount);
    void ChangeFerrantTab(int nDevcount);
    // Adds the tab of that key while devices > 0 (before that index, or
    // last for -1), removes it at 0.
    void ShowDeviceTab(QWidget* tabPage, int key, int devices, int before);
    // The index of the first of the pages that shows as a tab, or -1.
    int FirstShownTab(std::initializer_list<QWidget*> pages) const;
    // The page key of a tab known by its page rather than its index, or -1.
    int KeyOfTabWidget(const QWidget* page) const;

    Ui::CEventManagement m_ui;
    int m_iCurPageKey = CameraKey;
    QMap<int, CBaseEventConfig*> m_mapEventConfig;
    bool m_bRegionTabShown = false;
    // The alarm-panel tab is never offered in the Chinese client.
    bool m_bFerrantTabAllowed = true;
    CAfterWait* m_pAfterWait = nullptr;
};

}  // namespace Corvane
