#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "Dataloom/LogicNodeParam.h"
#include "logical/Entity/IGroupManagerObserver.h"

namespace corvane {
class IAlarmInput;
class IGroupManager;
}  // namespace corvane

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

namespace Dataloom {

// The client's groups in their display order, each with the resources the
// node parameters ask for (cameras, alarm inputs, regions) below it, read
// from the logical layer's group tree. Group rows carry their ID
// (GroupIDRole), resource rows their identifier (CameraIDRole,
// AlarmInputIDRole, RegionIDRole); every row its node kind. The model
// follows the tree: groups created, deleted or moved, and the resources of
// each device import, arrive as they are reported.
class CLogicModel : public CorvaGUIToolkit::CTreeViewModel, private corvane::IGroupManagerObserver
{
    Q_OBJECT

public:
    // One resource as its row shows it, whatever its kind.
    struct ResourceRow;
    using AlarmInputCopy = std::unique_ptr<corvane::IAlarmInput, std::function<void(corvane::IAlarmInput*)>>;

    // Without a group manager the model stays empty; a given one must
    // outlive the model.
    CLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param);
    ~CLogicModel() override;

    // A copy of the logical alarm input with that ID, given back to the
    // group manager when it goes; null when there is none.
    AlarmInputCopy FindAlarmInputByAlarmInputID(unsigned int alarmInputID) const;
    // The group's row; invalid when the model has none.
    QModelIndex FindGroupIndex(unsigned int groupID) const;

private:
    void UpdateGroupManagerState(const Param& param) override;
    void ApplyChange(const Param& param);
    void LoadTree();
    CorvaGUIToolkit::CTreeViewItem* FindGroupItem(std::uint32_t groupID) const;
    CorvaGUIToolkit::CTreeViewItem* InsertGroup(std::uint32_t groupID, int row);
    void AddImported(const Param& param);
    static bool HasResource(const CorvaGUIToolkit::CTreeViewItem& group, const ResourceRow& resource);
    void AddResource(CorvaGUIToolkit::CTreeViewItem* group, const ResourceRow& resource);
    std::vector<ResourceRow> ListResources(std::uint32_t groupID) const;
    std::vector<ResourceRow> FindResources(const Param& param) const;
    bool Shows(const ResourceRow& resource) const;
    bool Lists(LogicNodeParam::Slot slot) const { return m_param.nodeKinds[slot] != 0; }

    corvane::IGroupManager* m_pGroupManager = nullptr;
    LogicNodeParam m_param;
};

}  // namespace Dataloom
