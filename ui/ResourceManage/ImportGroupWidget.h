#pragma once

// The group side of the resource import page: the group tree of one resource
// kind, with adding groups, renaming, removing resources from groups,
// refreshing names from the devices and reordering by drag. Every change goes
// through the group-management facade; the tree redraws from the logic model.

#include <memory>

#include <QModelIndex>
#include <QWidget>

#include "CorvaGUIToolkit/ItemDataRole.h"

class QAction;
class QMenu;
class CGroupMgrInterface;
class Ui_CImportGroupWidgetClass;

namespace Dataloom {
class CLogicModel;
}

class CImportGroupWidget : public QWidget
{
    Q_OBJECT

public:
    enum ResourceType : int
    {
        NoResource = 0,
        Camera = 1,
        DecodeOutput = 2,
        AlarmInput = 3,
        AlarmOutput = 4,
        ThirdPartyCamera = 5,
        Region = 6,
        Door = 7,
        ChannelController = 8,
    };

    explicit CImportGroupWidget(QWidget* parent);
    ~CImportGroupWidget() override;

    void SetModel(ResourceType kind, Dataloom::CLogicModel* model);
    void SetExpanded(const QModelIndex& index, bool expand);
    QModelIndex CurrentGroupViewIndex() const;
    QModelIndexList SelectedIndexes() const;
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    void OnUpdate(bool enable);
    // The group of that name, made when there is none; 0xFFFFFFFF when none can be had.
    unsigned int CreateGroup(const QString& name) const;
    void SetTitle(const QString& text);
    void SetUpdateNameMenuAction(bool show, const QString& text);
    void SetViewDragEnable(bool enable);
    void DeleteAreaItem(const QModelIndex& index);
    void SetCurrentSelItem(const QList<QModelIndex>& rows);
    // The add button, for the page's and the tests' eyes.
    bool IsAddGroupEnabled() const;

private slots:
    void OnAddGroupBtnClicked();
    void OnRowsInserted(QModelIndex miParent, int iFirst, int iLast);
    void OnModifyGroupBtnClicked();
    void OnDelSelectedRows();
    void OnTreeItemRightClicked(QModelIndex miIndex);
    void OnMenuTriggered();
    void OnTreeItemDoubleClicked(QModelIndex miIndex);
    void OnGroupTreeItemRightClicked(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumItemDataRole);
    void OnDrop(int iChild, int iParent);

private:
    void CreateMenu();
    void ModifyStream(const QModelIndex& index);
    void ModifyAlarmInput(const QModelIndex& index);
    void ModifyAlarmOutput(const QModelIndex& index);
    void ModifyRegion(const QModelIndex& index);
    void ModifyDoor(const QModelIndex& index);
    void ModifyACSController(const QModelIndex& index);
    void ModifyGroup(const QModelIndex& index);
    // The rename of resources other than cameras through the name dialog.
    void RenameByDialog(const QModelIndex& index, int idRole, const QString& title, const QString& preset,
                        bool (CGroupMgrInterface::*rename)(unsigned int, const QString&));
    bool RemoveResource(unsigned int groupID, unsigned int id);
    // Moves the dragged resources of one kind inside their group or into the
    // target group at row; rows are the sorted dragged rows.
    void ChangeItemOrderInEncodeGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                      const QList<QModelIndex>& rows);
    void ChangeItemOrderInAlarmInputGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                          const QList<QModelIndex>& rows);
    void ChangeItemOrderInAlarmOutputGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                           const QList<QModelIndex>& rows);
    void ChangeItemOrderInRegionGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                      const QList<QModelIndex>& rows);
    void ChangeItemOrderInDoorGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                    const QList<QModelIndex>& rows);
    void ChangeItemOrderInASCControllerGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                             const QList<QModelIndex>& rows);
    template <class Kind>
    void ChangeItemOrder(const Kind& kind, const QModelIndex& source, const QModelIndex& target, int row,
                         const QList<QModelIndex>& rows);
    void ShowReorderReport(const QStringList& failed, const QString& limitText, const QString& allThereText);
    int IDRole() const;
    QModelIndexList SortedSelectedRows() const;

    QMenu* m_pMenu = nullptr;
    QAction* m_pUpdateNameAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QAction* m_pModifyAction = nullptr;
    std::unique_ptr<Ui_CImportGroupWidgetClass> ui;
    Dataloom::CLogicModel* m_pLogicModel = nullptr;
    CGroupMgrInterface* m_pGroupMgrInterface = nullptr;
    ResourceType m_eResourceType = NoResource;
    unsigned int m_uNewGroupID = 0xFFFFFFFFu;
};
