#pragma once

#include "DevicePlugins/SiteDeviceBook.h"
#include "logical/PublicInterface/IDeviceView.h"

#include <QModelIndexList>
#include <QObject>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QStandardItemModel;
class QTableView;

class QMenu;

namespace corvane {
class IDeviceLogTools;
class IDeviceSettingsTools;
class ISystemManager;
}

namespace DevicePlugins {

// The device page of a site plug-in: a table of the family's added devices
// (name, address, port, type, online) with Add, Modify and Delete, and the
// plug-in's node of the device-type tree. A page given device categories
// lists and adds the devices of those categories only. Add, Modify and Delete
// check the family's device-management right when the operator acts. GUI
// thread only.
class CSiteDeviceView final : public QObject, public corvane::IDeviceView
{
    Q_OBJECT

public:
    // Columns of the device table.
    enum Column
    {
        kNameColumn,
        kAddressColumn,
        kPortColumn,
        kTypeColumn,
        kOnlineColumn,
        kColumnCount
    };

    CSiteDeviceView(simsite::CSite& site, simsite::DeviceFamily family, std::vector<int> categories = {});
    // Deletes the page unless its Qt parent did already.
    ~CSiteDeviceView() override;

    // The rights are asked of its user accounts; without one every change is refused.
    void SetSystemManager(corvane::ISystemManager* systemManager) { m_pSystemManager = systemManager; }
    // How long an add waits for the device's login (CSiteDeviceBook).
    void SetLoginBound(std::chrono::milliseconds bound) { m_book.SetLoginBound(bound); }
    // Logs in again the added devices that came without a login;
    // the page shows each answer as it comes. Call it before the operator acts.
    void LogInAddedDevices();

    QWidget* GetViewWidget() override;
    QAbstractItemModel* GetDeviceTypeModel() override;
    // Any node of the plug-in shows the whole list again.
    void ShowIndex(const QModelIndex* index) override;
    void UpdateView() override;
    bool GetSelectDevGUIID(std::string& guid, int& reason) override;
    void SetDeviceLogTools(corvane::IDeviceLogTools* tools) override { m_pLogTools = tools; }
    // "Device Settings" opens them for the one online maker device selected.
    void SetDeviceSettingsTools(corvane::IDeviceSettingsTools* tools) override;
    // What the client handed the page, for another page of the plug-in.
    corvane::IDeviceLogTools* GetDeviceLogTools() const { return m_pLogTools; }
    corvane::IDeviceSettingsTools* GetDeviceSettingsTools() const { return m_pSettingsTools; }
    // The menu of the device in that table row: "Log Search" and "Open Log
    // File" for a PC-based recorder edition device while the client offers
    // its log tools; null for any other row. The caller runs and deletes it.
    QMenu* DeviceMenu(int row);

private slots:
    void OnAddBtnClicked();
    void OnModifyBtnClicked();
    void OnDeleteBtnClicked();
    void OnSettingsBtnClicked();
    void OnSelectionChanged();
    void OnDeviceMenuRequested(const QPoint& pos);

private:
    void BuildPage();
    bool MayManage();
    // The name cells of the selected rows.
    QModelIndexList SelectedRows() const;
    // The one device selected while it is online; none otherwise.
    std::optional<simsite::DeviceInfo> SelectedOnlineDevice() const;

    CSiteDeviceBook m_book;
    const simsite::DeviceFamily m_family;
    corvane::ISystemManager* m_pSystemManager = nullptr;
    corvane::IDeviceLogTools* m_pLogTools = nullptr;
    corvane::IDeviceSettingsTools* m_pSettingsTools = nullptr;
    QPointer<QWidget> m_pPage;
    QTableView* m_pTable = nullptr;
    QPushButton* m_pModifyBtn = nullptr;
    QPushButton* m_pDeleteBtn = nullptr;
    QPushButton* m_pSettingsBtn = nullptr;
    QStandardItemModel* m_pDevices = nullptr;
    QStandardItemModel* m_pTypeModel = nullptr;
};

}  // namespace DevicePlugins
