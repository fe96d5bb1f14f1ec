#pragma once

#include <cstdint>
#include <map>

#include "Dataloom/LogicModel.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane {
class IGroup;
}

namespace Corvane {

// The group tree editor's model: the site's groups in display order, each
// with one folder row per resource kind the node filter asks for (no
// resource rows). A group row offers the editor's Delete action (roles 436
// and 466); folders offer none. A group renamed shows its new name.
class CGroupResModel : public Dataloom::CLogicModel, private corvane::IGroupObserver
{
    Q_OBJECT

public:
    // The node kinds of the folder rows (item role 657).
    enum FolderKind : unsigned int
    {
        EncodeFolder = 2,
        AlarmInputFolder = 4,
        AlarmOutputFolder = 5,
        RegionFolder = 13,
        DoorFolder = 16,
        ChannelControllerFolder = 18,
    };

    // Over the group manager that the plug-in manager holds.
    CGroupResModel(Dataloom::LogicNodeParam param, QObject* parent);
    ~CGroupResModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;

private:
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void AddGroupRow(int groupRow);
    void Unwatch(std::uint32_t groupID);
    void UpdateGroupState(const corvane::IGroupObserver::Param& param) override;
    void Rename(std::uint32_t groupID, const QString& name);

    Dataloom::LogicNodeParam m_folderParam;
    corvane::IGroupManager* m_pGroupManager = nullptr;
    // The groups listed, watched for renames, by ID.
    std::map<std::uint32_t, corvane::IGroup*> m_mapGroups;
};

}  // namespace Corvane
