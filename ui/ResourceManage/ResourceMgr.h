#pragma once

// The "Device Management" page: the device tab (device-type tree and the
// device-manager plug-ins' pages) and the group tab (group tree editor and the
// table of the picked group's resources). Every change of groups and resources
// goes through the group-management facade, and the group-management right is
// asked again whenever the operator starts one, whatever the path.

#include <memory>
#include <string>

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>

#include "ui/CorvaApplication/CORVAString.h"
#include "ui/MainWindow/PageNames.h"
#include "ui/ResourceManage/ImportResource.h"

class CGroupMgrInterface;
class CSMSManage;
class Ui_CResourceMgr;

namespace corvane {
class IDeviceView;
}
namespace CorvaGUIToolkit {
class CMutilColumnFilterProxyModel;
}
namespace Dataloom {
class CLogicModel;
}

namespace Corvane {

class CGroupListModel;

class CResourceMgr : public QFrame, public CIdleNamedPage<>, public CCORVAString
{
    Q_OBJECT

public:
    explicit CResourceMgr(QWidget* parent = nullptr);
    ~CResourceMgr() override;

    // The page's frame ID, names and icons, for its entry in the registry.
    static const PageTexts& Texts();

    QWidget* GetOperatorView() const override;
    void InitUi() override {}
    void UpdateAfterSwitchUser() override;

    // Hooks of the hosts that embed the panel (the guide wizards).
    void SetCurrentTabIndex(int index);
    int GetCurrentTabIndex() const;
    void HideTabHeader();
    void ShowTabHeader();
    void ShowAddDeviceTypeNode(bool show);
    // The security control panel picked in the own-device page. reason: 1
    // nothing usable picked, 2 device offline, 3 not a security control
    // panel, 4 no right (the operator was told).
    bool GetSelectMarbDevGUIID(std::string& guid, int& reason);
    void ShowDeviceFram(int n);

    // The button-state refresh of the resource table.
    void Update();
    void ImportResourceToGroup();
    void SetCurrentIndex(const QModelIndex& index) const;
    void ModifyStream(const QModelIndex& index);
    void ModifyAlarmInput(const QModelIndex& index);
    void ModifyAlarmOutput(const QModelIndex& index);
    void ModifyRegion(const QModelIndex& index);
    void ModifyDoor(const QModelIndex& index);
    void ModifyChannelController(const QModelIndex& index);
    void DeleteStream(const QModelIndex& index);
    void DeleteAlarmInput(const QModelIndex& index);
    void DeleteAlarmOutput(const QModelIndex& index);
    void DeleteRegion(const QModelIndex& index);
    void DeleteDoor(const QModelIndex& index);
    void DeleteChannelController(const QModelIndex& index);

    // What the table does with one kind of resource row (ResourceMgrTable.cpp).
    struct ResourceKind;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void OnCurrentTabChanged(int iIndex);
    void OnSignalShowDeviceFram(const QModelIndex* pIndex);
    void OnImportBtnClicked();
    void OnModifyBtnClicked();
    void OnDeleteBtnClicked();
    void OnSearchGroup(QString strText);
    void OnGroupResourceItemClicked(uint uiGroupID, int iChild);
    void OnDragItemFromTableList2GroupTree(int iChild, int iParent);
    void OnSlotSelectionChanged(QItemSelection miSelected, QItemSelection miDeselected);
    void OnConfigBtnClicked();
    void OnCameraTableViewDoubleClicked(QModelIndex miIndex);
    void OnSortCameraTable(int iColumn);
    void OnModelDataChanged(QModelIndex miLeftTop, QModelIndex miRightButton);
    void OnResourceAdded();

private:
    void WireTable();
    void CreateLogicModel();
    void AddPluginPages();
    void ShowPage(QWidget* page);
    // The operator's group-management right; with tell a refusal is shown.
    bool HasGroupRight(bool tell) const;
    QModelIndex CurrentGroupTreeIndex() const;
    QModelIndexList SelectedRows() const;
    const ResourceKind* KindOf(const QModelIndex& index) const;
    void ModifyByName(const QModelIndex& index, const ResourceKind& kind);
    // True when the resource left its group.
    bool DeleteByKind(const QModelIndex& index, const ResourceKind& kind);
    void SetTitleCount(int count);
    // Reads the listed resources again: a rename reaches no group observer.
    void ReloadListedGroup();
    // Whether the row's device can be configured remotely: not a transport
    // device's camera, nor a Ferrant panel's arming region.
    bool IsConfigurable(const QModelIndex& row) const;

    std::unique_ptr<Ui_CResourceMgr> m_pUi;
    QModelIndex m_lastDeviceTypeIndex;
    CImportResource::ResourceType m_eResourceType = CImportResource::EncodeChannel;
    Dataloom::CLogicModel* m_pLogicModel = nullptr;
    std::unique_ptr<CGroupMgrInterface> m_pGroupMgrInterface;
    CGroupListModel* m_pListModel = nullptr;
    CorvaGUIToolkit::CMutilColumnFilterProxyModel* m_pFilterModel = nullptr;
    CSMSManage* m_pSMSManage = nullptr;
    QWidget* m_pMarbDevicePage = nullptr;
    QWidget* m_pTransportThirdPartyPage = nullptr;
    QWidget* m_pSkyletPage = nullptr;
    QWidget* m_pFerrantPage = nullptr;
    QWidget* m_pUpgradeServerPage = nullptr;
    corvane::IDeviceView* m_pMarbDeviceView = nullptr;
};

}  // namespace Corvane
