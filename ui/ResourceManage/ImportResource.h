#pragma once

// The resource import page: the devices of one resource kind on the left, the
// group tree of that kind on the right, and the imports between them. Every
// node is created through the group-management facade; an import adds each
// element once and says what it did, also when it did nothing.

#include <map>

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>

#include "CorvaGUIToolkit/ItemDataRole.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;
class CChannelCaptureList;
class CDeviceCombinationModel;
class CEncodeDeviceCombinationModel;
class CGroupMgrInterface;
class CGroupTreeView;
class CImportGroupWidget;

namespace corvane {
class IAbstractDevice;
}
namespace CorvaGUIToolkit {
class CComboBoxModel;
class CLocationViewWidget;
class CPushButton;
}  // namespace CorvaGUIToolkit
namespace Corvane {
class CImportGroupResModel;
}

class CImportResource : public QFrame
{
    Q_OBJECT

public:
    enum ResourceType : int
    {
        EncodeChannel = 0,
        AlarmInput = 1,
        AlarmOutput = 2,
        ThirdPartyChannel = 3,
        RegionInput = 4,
        Door = 5,
        ChannelController = 6,
    };

    CImportResource(QWidget* parent, ResourceType type);
    ~CImportResource() override;

    // 0xFFFFFFFF stands for no group.
    void SetOperateGroup(unsigned int groupID);
    int ResourceTypeToIndex(ResourceType type) const;
    ResourceType IndexToResourceType(int index) const;

    // Imports the element rows into the group at position (0xFFFFFFFF
    // appends); the kind shown picks the element kind.
    void ImportToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position);
    // The device object of a device row; null for transport devices and alarm panels.
    corvane::IAbstractDevice* GetDevice(const QModelIndex& deviceIndex) const;
    void RefreshDevice(const QModelIndex& deviceIndex);

signals:
    void SignalImportOneSucceed();

private slots:
    void OnTitleTabChanged(int iCurIndex);
    void OnDeviceComboxChanged(int iIndex);
    void OnViewModeChanged();
    void OnBtnImportSelectClicked();
    void OnBtnImportAllClicked();
    bool CheckGroupSelection();
    void OnDeviceTreeClicked(QItemSelection selectedItems, QItemSelection deselectedItems);
    void OnDeviceTreeItemRightClicked(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumItemDataRole);
    void OnDeviceTreeItemRightImport(QModelIndex miIndex);
    void OnBtnExpandAllClicked();
    void OnDeviceTreeViewAllExpanded(bool bExpand);

public:
    // What one import call counts, and the codes and texts of one element kind.
    struct ImportRun;
    struct KindRules;

private:
    void SetupForm();
    void CreateModels();
    void BuildTabSet();
    void SetTabTitleIcon();
    void SetTabTitleString();
    void ChangetoPictureListView();
    void ChangetoTreeView();
    // The target of Import Select and Import All; false when there is none.
    bool TargetGroup(unsigned int& groupId, unsigned long& position);
    bool CheckImportRight();
    QWidget* NoticeWindow() const;
    Corvane::CImportGroupResModel* GroupModelOf(ResourceType type) const;
    QAbstractItemModel* DeviceModelOf(ResourceType type) const;
    void ImportEncodeChannelsToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position);
    void ImportAlarmInputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position);
    void ImportAlarmOutputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position);
    void ImportRegionInputToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position);
    void ImportDoorToGroup(const QList<QModelIndex>& indexes, unsigned int groupId, unsigned long position);
    void ImportChannelControllerToGroup(const QList<QModelIndex>& indexes, unsigned int groupId,
                                        unsigned long position);
    // Creates one node per element row; create answers for one element.
    template <class Create>
    void RunImport(const QList<QModelIndex>& indexes, unsigned long position, const KindRules& rules, Create create,
                   ImportRun& run);
    // The failure notice goes to failureWindow when one is given.
    void Report(const ImportRun& run, const KindRules& rules, int count, QWidget* failureWindow = nullptr);
    static const KindRules& RulesOf(ResourceType type);
    void RefreshDeviceCombo();
    // Logs the device in when it is not; false (and told) when that fails.
    bool LoginDevice(const std::string& guid, const QString& failureText);

    // The form.
    QTabWidget* m_pTabTitle = nullptr;
    QWidget* m_pTabEncode = nullptr;
    QWidget* m_pTabAlarmIn = nullptr;
    QWidget* m_pTabAlarmOutput = nullptr;
    QWidget* m_pTabThirdParty = nullptr;
    QWidget* m_pTabRegionIn = nullptr;
    QWidget* m_pTabAcsDoors = nullptr;
    QWidget* m_pTabAcsControllers = nullptr;
    QFrame* frame_2 = nullptr;
    QLabel* m_pLabelDevice = nullptr;
    QComboBox* m_pComboxDevice = nullptr;
    QLabel* m_pLabelChannelTitle = nullptr;
    QPushButton* m_pBtnListView = nullptr;
    QPushButton* m_pBtnPictureView = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnExpandAll = nullptr;
    QStackedWidget* m_pStackWidget = nullptr;
    CChannelCaptureList* m_pChanPictureList = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CGroupTreeView* m_pDeviceTreeView = nullptr;
    QPushButton* m_pBtnImportSelect = nullptr;
    QPushButton* m_pBtnImportAll = nullptr;
    CImportGroupWidget* m_pImportGroupWidget = nullptr;

    Corvane::CImportGroupResModel* m_pEncodeGroupModel = nullptr;
    Corvane::CImportGroupResModel* m_pAlarmInputGroupModel = nullptr;
    Corvane::CImportGroupResModel* m_pAlarmOutputGroupModel = nullptr;
    Corvane::CImportGroupResModel* m_pRegionGroupModel = nullptr;
    Corvane::CImportGroupResModel* m_pDoorGroupModel = nullptr;
    Corvane::CImportGroupResModel* m_pControllerGroupModel = nullptr;
    CGroupMgrInterface* m_pGroupMgrInterface = nullptr;
    CEncodeDeviceCombinationModel* m_pEncodeDeviceModel = nullptr;
    CEncodeDeviceCombinationModel* m_pThirdPartyDeviceModel = nullptr;
    CDeviceCombinationModel* m_pAlarmInputDeviceModel = nullptr;
    CDeviceCombinationModel* m_pAlarmOutputDeviceModel = nullptr;
    CDeviceCombinationModel* m_pRegionDeviceModel = nullptr;
    CDeviceCombinationModel* m_pDoorDeviceModel = nullptr;
    CDeviceCombinationModel* m_pControllerDeviceModel = nullptr;
    CorvaGUIToolkit::CComboBoxModel* m_pDeviceComboModel = nullptr;
    ResourceType m_eResourceType;
    bool m_bThumbnailMode = true;
    bool m_bAllExpanded = true;
    bool m_bItemImport = false;
    std::map<ResourceType, bool> m_mapTabVisible;
};
