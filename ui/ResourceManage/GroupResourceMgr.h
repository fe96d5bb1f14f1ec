#pragma once

#include <memory>
#include <string>
#include <utility>

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QStringList>

#include "logical/PublicInterface/DeviceCategory.h"

class CGroupMgrInterface;
class CGroupTreeView;
class QAction;
class QItemSelection;
class QMenu;
class QToolButton;

namespace CorvaGUIToolkit {
class CLocationViewWidget;
class CMenu;
}  // namespace CorvaGUIToolkit

namespace Dataloom {
class CLogicModel;
class CSiteEvent;
}  // namespace Dataloom

namespace Corvane {
class CDeviceListModel;
class CGroupResModel;
}  // namespace Corvane

// The left side of the device-management panel's Group tab: the tree of the
// site's groups with one folder per resource kind, and adding, renaming,
// deleting, ordering and name refreshing of groups. Every change goes through
// the group-management facade; the tree follows the group manager's model.
// Whatever a change path (button, menu, icon, drag and drop) the operator's
// group-management right is checked when the change is asked for.
class CGroupResourceMgr : public QFrame
{
    Q_OBJECT

public:
    static constexpr unsigned int kNoID = 0xFFFFFFFFu;

    explicit CGroupResourceMgr(QWidget* parent = nullptr);
    ~CGroupResourceMgr() override;

    // The model stays the caller's and must outlive the editor. Null is ignored.
    void SetGroupMgrModel(Dataloom::CLogicModel* model);
    // Dragging, the add and delete buttons and the menus follow the right.
    void UpdateAfterSwitchUser(bool hasRight);
    void SetCurrentIndex(const QModelIndex& index);
    CGroupTreeView* GetGroupTreeView() const { return m_pGroupTreeView; }

signals:
    // iChild is the picked folder's node kind, -1 for the group row itself;
    // the group is kNoID (and iChild -1) when nothing is picked.
    void SignalGroupResourceItemClicked(unsigned int uiGroupID, int iChild);
    // Emitted by the import and deletion passes on a worker; handled on the
    // GUI thread while the worker waits.
    void SignalDeviceToGroup(unsigned int idDevice, const std::string& guidDevice, const std::string& strPID,
                             corvane::Device::DeviceCategory enumCategory);
    void SignalDeleteGroup(unsigned int idGroup);

private slots:
    void OnAddGroupBtnClicked();
    void OnDeleteGroupBtnClicked();
    void OnGroupTreeSelectionChanged();
    void OnGroupTreeItemDeleteRectClicked(const QModelIndex& index);
    void OnGroupTreeItemRightClicked(const QModelIndex& index);
    void OnMenuTriggered();
    void OnGroupTreeItemDoubleClicked(const QModelIndex& index);
    void OnDrop(int iChild, int iParent);
    void OnDeviceImportGroupSucceed(const Dataloom::CSiteEvent& event);
    void OnDeviceImportGroupFailed(const Dataloom::CSiteEvent& event);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDeviceToGroup(unsigned int idDevice, const std::string& guidDevice, const std::string& strPID,
                         corvane::Device::DeviceCategory enumCategory);
    void OnDeleteGroup(unsigned int idGroup);
    void OnSupportDeviceTypeUpdated();

private:
    struct PendingImports;

    void BuildForm();
    void BuildMenus();
    void AttachTreeModel();
    void DetachTreeModel();
    bool CheckRight(bool tell) const;
    unsigned int GroupIDOf(const QModelIndex& index) const;
    void MoveCurrentGroup(int step);
    void ModifyGroupName(const QModelIndex& index);
    void DeleteCurrentGroup();
    bool ConfirmDelete();
    void UpdateName();
    void CollectCheckedDevices();
    void RunImportPass();
    void ReportImportEvent(const Dataloom::CSiteEvent& event, bool failureEvent);
    void WriteImportedLogsAndLinkage(const Dataloom::CSiteEvent& event);
    void BuildTreeModel();

    CGroupTreeView* m_pGroupTreeView = nullptr;
    QToolButton* m_pAddGroupBtn = nullptr;
    QToolButton* m_pDeleteGroupBtn = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;

    Corvane::CGroupResModel* m_pTreeModel = nullptr;
    Dataloom::CLogicModel* m_pGroupMgrModel = nullptr;
    std::unique_ptr<CGroupMgrInterface> m_pGroupMgrInterface;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pMoveUpAction = nullptr;
    QAction* m_pMoveDownAction = nullptr;
    QAction* m_pNewAction = nullptr;
    QAction* m_pRenameAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    CorvaGUIToolkit::CMenu* m_pFolderMenu = nullptr;
    QAction* m_pUpdateNameAction = nullptr;
    Corvane::CDeviceListModel* m_pDeviceListModel = nullptr;

    std::unique_ptr<PendingImports> m_pPending;
    QList<unsigned int> m_listDeleteGroups;
    QString m_strImportError;
    QStringList m_listFailedNames;

    bool m_bSupportRegion = false;
    bool m_bSupportDoor = false;
    bool m_bSupportChannelController = false;
    bool m_bHasRight = false;
};
