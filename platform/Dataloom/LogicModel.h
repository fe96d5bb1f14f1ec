#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QVector>

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/SiteEvent.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IGroupManagerObserver.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane {
class IAlarmInput;
class IAlarmOutput;
class ICamera;
class IChannelController;
class IDoor;
class IGroupManager;
class IRegion;
struct GroupStruct;
}  // namespace corvane

namespace CorvaGUIToolkit {
class CCombination_Model;
class CTreeViewItem;
}  // namespace CorvaGUIToolkit

namespace Dataloom {

// The client's groups in their display order, each with the resources the
// node parameters ask for (cameras, alarm inputs, regions) below it, read
// from the logical layer's group tree. Group rows carry their ID
// (GroupIDRole), resource rows their identifier (CameraIDRole,
// AlarmInputIDRole, RegionIDRole); every row its node kind. The model
// follows the tree: groups created, deleted, moved or renamed, and resources
// added (one by one or by a device import), moved or deleted, arrive as they
// are reported, each resource row at its place in its group's order. Camera
// rows of offline or disabled cameras are greyed, their state in the tool
// tip, and follow the group manager's reports of the cameras' state.
class CLogicModel : public CorvaGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    // One resource as its row shows it, whatever its kind.
    struct ResourceRow;
    // The states an unavailable camera's row names, translated once for the
    // rows made together.
    struct StateTexts;
    using AlarmInputCopy = std::unique_ptr<corvane::IAlarmInput, std::function<void(corvane::IAlarmInput*)>>;
    using CameraCopy = std::unique_ptr<corvane::ICamera, std::function<void(corvane::ICamera*)>>;
    // A copy the model keeps, given back to the group manager when it goes.
    template <class Copy>
    using KeptNodeCopy = std::unique_ptr<Copy, std::function<void(Copy*)>>;

    // Without a group manager the model stays empty; a given one must
    // outlive the model.
    CLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param);
    // The same with rows under every camera row, when cameraResources.bShow is set.
    CLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param,
                const StruResouceOfCameraParam& cameraResources);
    ~CLogicModel() override;

    // A copy of the logical alarm input with that ID, given back to the
    // group manager when it goes; null when there is none.
    AlarmInputCopy FindAlarmInputByAlarmInputID(unsigned int alarmInputID) const;
    // The group's row; invalid when the model has none.
    QModelIndex FindGroupIndex(unsigned int groupID) const;
    // The camera of the model's row with that camera ID; null when there is
    // no such row. The model keeps the copy: it stays valid while the row is
    // in the model (a later look-up that finds the row gone gives it back).
    corvane::ICamera* FindCameraByCameraID(unsigned int cameraID) const;
    // The camera of a camera row of this model, kept as FindCameraByCameraID
    // keeps it; null for any other index.
    corvane::ICamera* FindCameraByCameraIndex(const QModelIndex& index) const;
    // The first camera row with that camera ID, in the model's order; invalid
    // when there is none.
    QModelIndex GetCameraIndexByCameraID(unsigned int cameraID) const;
    // The camera of the first camera row, in the model's order, whose camera
    // is the channel of that number on the device; with onlineOnly only an
    // online one counts. Kept as FindCameraByCameraID keeps it.
    corvane::ICamera* FindCameraByDeviceGUIDChannelNo(corvane::Device::DeviceCategory category,
                                                      const std::string& deviceGUID, int channelNo,
                                                      bool onlineOnly) const;
    // The GUIDs of the devices whose cameras have rows in the model.
    std::set<std::string> CameraDeviceGUIDs() const;
    // The IDs of the group rows, in the model's order.
    void GetAllAreaIDs(QVector<unsigned int>& areaIDs) const;
    // The cameras of the group's camera rows in the group's order, kept as
    // FindCameraByCameraID keeps them; none when the model has no such group.
    void GetAllCamerasByAreaID(QVector<corvane::ICamera*>& cameras, unsigned int areaID) const;
    // The cameras of every group, group by group in the model's order, each
    // camera once, kept as FindCameraByCameraID keeps them; false when the
    // model has no camera.
    bool GetAllCameras(std::vector<corvane::ICamera*>& cameras) const;
    // The group's resources as one list per kind (CLogicAreaModel), made on
    // first need and kept while the model lives; null when the model has no
    // such group.
    CorvaGUIToolkit::CCombination_Model* FindAreaModelByAreaID(unsigned int areaID);
    QModelIndex GetAreaIndexByAreaID(unsigned int areaID) const { return FindGroupIndex(areaID); }
    // The region with that ID, kept as FindCameraByCameraID keeps cameras;
    // null when the group manager has none.
    corvane::IRegion* FindRegionInputByRegionInputID(unsigned int regionID) const;
    // The same for alarm outputs, doors and channel controllers.
    corvane::IAlarmOutput* FindAlarmOutputByAlarmOutputID(unsigned int alarmOutputID) const;
    corvane::IDoor* FindDoorByDoorID(unsigned int doorID) const;
    corvane::IChannelController* FindChannelControllerByChannelControllerID(unsigned int controllerID) const;

signals:
    // One device import reported by the group manager, after the model has
    // added its resources; on the model's thread.
    void SignalSiteEvent(const Dataloom::CSiteEvent& event);
    // A group's report, queued from the notify loop to the model's thread. It
    // carries plain values, which Qt copies into the queued call itself:
    // nothing the notify loop builds is read on the other thread. The
    // resource is its node kind and ID, kind 0 for none.
    void SignalGroupReport(quint32 groupID, qint32 kind, const QString& name, uint nodeKind, quint32 resourceID,
                           QPrivateSignal);

private:
    using Report = corvane::IGroupManagerObserver;
    using Param = Report::Param;

    // Hears the group manager on its thread and hands each report to the
    // model's thread. A member rather than a base of the model: the call
    // stays whole while a derived model is torn down, until the model's own
    // destructor has unregistered it.
    class CGroupManagerListener final : public corvane::IGroupManagerObserver
    {
    public:
        explicit CGroupManagerListener(CLogicModel& model) : m_model(model) {}
        void UpdateGroupManagerState(const Param& param) override;

    private:
        CLogicModel& m_model;
    };

    // Hears one group, for as long as its row is in the model.
    class CGroupListener;
    // A resource row's node kind and resource ID.
    using RowKey = std::pair<unsigned int, std::uint32_t>;

    void ApplyChange(const Param& param);
    void ApplyGroupChange(quint32 groupID, qint32 kind, const QString& name, uint nodeKind, quint32 resourceID);
    void LoadTree();
    CorvaGUIToolkit::CTreeViewItem* FindGroupItem(std::uint32_t groupID) const;
    CorvaGUIToolkit::CTreeViewItem* InsertGroup(std::uint32_t groupID, int row);
    CorvaGUIToolkit::CTreeViewItem* AddGroupRow(const corvane::GroupStruct& group, int row);
    // Listens to the group's copy, once per group.
    void ListenToGroup(std::uint32_t groupID);
    void AddImported(const Param& param);
    void PlaceResource(std::uint32_t groupID, const RowKey& key);
    void AddResource(CorvaGUIToolkit::CTreeViewItem* group, const ResourceRow& resource, const StateTexts& states);
    // The resource's row, with the camera resources under a camera row.
    std::unique_ptr<CorvaGUIToolkit::CTreeViewItem> MakeRow(const ResourceRow& resource,
                                                            const StateTexts& states) const;
    std::vector<ResourceRow> ListResources(std::uint32_t groupID) const;
    std::vector<ResourceRow> FindResources(const Param& param) const;
    bool Shows(const ResourceRow& resource) const;
    bool Lists(LogicNodeParam::Slot slot) const { return m_param.nodeKinds[slot] != 0; }
    // The camera IDs of the camera rows, in the model's order.
    std::vector<std::uint32_t> CameraRowIDs() const;
    // Whether a camera row carries the ID; the IDs are gathered once per
    // change of the rows, so a look-up does not walk the tree.
    bool HasCameraRow(std::uint32_t cameraID) const;
    void ShowCameraState(std::uint32_t cameraID);

    corvane::IGroupManager* m_pGroupManager = nullptr;
    LogicNodeParam m_param;
    StruResouceOfCameraParam m_cameraResources;
    CGroupManagerListener m_listener{*this};
    // By group ID, one per group row.
    std::map<std::uint32_t, std::unique_ptr<CGroupListener>> m_groupListeners;
    // The copies the camera look-ups handed out, by camera ID.
    mutable std::map<std::uint32_t, CameraCopy> m_cameraCopies;
    mutable std::map<std::uint32_t, KeptNodeCopy<corvane::IRegion>> m_regionCopies;
    mutable std::map<std::uint32_t, KeptNodeCopy<corvane::IAlarmOutput>> m_alarmOutputCopies;
    mutable std::map<std::uint32_t, KeptNodeCopy<corvane::IDoor>> m_doorCopies;
    mutable std::map<std::uint32_t, KeptNodeCopy<corvane::IChannelController>> m_controllerCopies;
    mutable std::set<std::uint32_t> m_setCameraRowIDs;
    mutable bool m_bCameraRowIDsKnown = false;
    // The helpers that built the tree; one may still be at a group the
    // model's thread has made itself.
    std::vector<std::thread> m_treeBuilders;
};

}  // namespace Dataloom
