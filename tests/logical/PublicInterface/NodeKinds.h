#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/IAlarmInputObserver.h"
#include "logical/Entity/IAlarmOutputObserver.h"
#include "logical/Entity/ICameraObserver.h"
#include "logical/Entity/IChannelControllerObserver.h"
#include "logical/Entity/IDoorObserver.h"
#include "logical/Entity/IRegionObserver.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/IAlarmOutput.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IChannelController.h"
#include "logical/PublicInterface/IDoor.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/IRegion.h"

namespace corvane::test {

// Counts the notifications of one node kind's observer interface; onCall, when
// set, runs inside each notification.
template <class Observer>
class CCountingObserver : public Observer
{
public:
    int Calls() const { return m_nCalls.load(); }
    std::function<void()> onCall;

protected:
    void Count()
    {
        ++m_nCalls;
        if (onCall)
            onCall();
    }

private:
    std::atomic<int> m_nCalls{0};
};

inline CGroupManager& Tree()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

// What the tests of the six node kinds need to know of each: its node, record,
// copy interface and observer, the group-manager operations of the kind, and
// how to read an ID and a name from a record and a copy. Alarm inputs are
// listed with every type.
struct CameraKind
{
    using Node = CCamera;
    using Record = CameraStruct;
    using Copy = ICamera;
    static constexpr const char* kName = "Camera";
    struct CObserver : CCountingObserver<ICameraObserver>
    {
        void UpdateCameraState(const Param&) override { Count(); }
    };

    static bool Records(const IGroupManager& m, std::vector<Record>& r, std::uint32_t group)
    {
        return m.GetCameraStructsByGroupID(r, group);
    }
    static bool RecordByID(const IGroupManager& m, Record& r, std::uint32_t id) { return m.GetCameraStructByID(r, id); }
    static Copy* CreateCopy(const IGroupManager& m, std::uint32_t id) { return m.CreateCameraCopy(id); }
    static bool CreateAllCopies(const IGroupManager& m, std::vector<Copy*>& c, std::uint32_t group)
    {
        return m.CreateAllCameraCopys(c, group);
    }
    static bool DestroyCopy(const IGroupManager& m, Copy* c) { return m.DestroyCameraCopy(c); }

    static std::vector<Foundry::CScopedRefptr<Node>> Nodes(const CGroup& group)
    {
        std::vector<Foundry::CScopedRefptr<Node>> nodes;
        group.GetAllCameras(nodes);
        return nodes;
    }
    static Foundry::CScopedRefptr<Node> Find(std::uint32_t id) { return Tree().FindCameraByID(id); }
    static bool Delete(std::uint32_t id) { return Tree().DeleteCamera(id); }
    static std::string NodeName(const Node& node) { return node.GetCameraName(); }

    static std::uint32_t RecordID(const Record& r) { return r.CameraID; }
    static std::string RecordName(const Record& r) { return r.CameraName; }
    static void SetRecordName(Record& r, std::string name) { r.CameraName = std::move(name); }
    static std::uint32_t CopyID(const Copy& c) { return c.GetCameraID(); }
    static std::string CopyName(const Copy& c) { return c.GetCameraName(); }
};

struct AlarmInputKind
{
    using Node = CAlarmInputNode;
    using Record = AlarmInputStruct;
    using Copy = IAlarmInput;
    static constexpr const char* kName = "AlarmInput";
    struct CObserver : CCountingObserver<IAlarmInputObserver>
    {
        void UpdateAlarmInputState(const Param&) override { Count(); }
    };

    static bool Records(const IGroupManager& m, std::vector<Record>& r, std::uint32_t group)
    {
        return m.GetAlarmInputStructsByGroupID(r, group, true);
    }
    static bool RecordByID(const IGroupManager& m, Record& r, std::uint32_t id)
    {
        return m.GetAlarmInputStructByID(r, id);
    }
    static Copy* CreateCopy(const IGroupManager& m, std::uint32_t id) { return m.CreateAlarmInputCopy(id); }
    static bool CreateAllCopies(const IGroupManager& m, std::vector<Copy*>& c, std::uint32_t group)
    {
        return m.CreateAllAlarmInputCopys(c, group, true);
    }
    static bool DestroyCopy(const IGroupManager& m, Copy* c) { return m.DestroyAlarmInputCopy(c); }

    static std::vector<Foundry::CScopedRefptr<Node>> Nodes(const CGroup& group)
    {
        std::vector<Foundry::CScopedRefptr<Node>> nodes;
        group.GetAllAlarmInputs(nodes, true);
        return nodes;
    }
    static Foundry::CScopedRefptr<Node> Find(std::uint32_t id) { return Tree().FindAlarmInputNodeByID(id); }
    static bool Delete(std::uint32_t id) { return Tree().DeleteAlarmInput(id); }
    static std::string NodeName(const Node& node) { return node.GetAlarmInputName(); }

    static std::uint32_t RecordID(const Record& r) { return r.AlarmInputID; }
    static std::string RecordName(const Record& r) { return r.AlarmInputName; }
    static void SetRecordName(Record& r, std::string name) { r.AlarmInputName = std::move(name); }
    static std::uint32_t CopyID(const Copy& c) { return c.GetAlarmInputID(); }
    static std::string CopyName(const Copy& c) { return c.GetAlarmInputName(); }
};

struct RegionKind
{
    using Node = CRegionNode;
    using Record = RegionStruct;
    using Copy = IRegion;
    static constexpr const char* kName = "Region";
    struct CObserver : CCountingObserver<IRegionObserver>
    {
        void UpdateRegionState(const Param&) override { Count(); }
    };

    static bool Records(const IGroupManager& m, std::vector<Record>& r, std::uint32_t group)
    {
        return m.GetRegionStructsByGroupID(r, group);
    }
    static bool RecordByID(const IGroupManager& m, Record& r, std::uint32_t id)
    {
        return m.GetRegionStructByRegionID(r, id);
    }
    static Copy* CreateCopy(const IGroupManager& m, std::uint32_t id) { return m.CreateRegionCopy(id); }
    static bool CreateAllCopies(const IGroupManager& m, std::vector<Copy*>& c, std::uint32_t group)
    {
        return m.CreateAllRegionCopys(c, group);
    }
    static bool DestroyCopy(const IGroupManager& m, Copy* c) { return m.DestroyRegionCopy(c); }

    static std::vector<Foundry::CScopedRefptr<Node>> Nodes(const CGroup& group)
    {
        std::vector<Foundry::CScopedRefptr<Node>> nodes;
        group.GetAllRegions(nodes);
        return nodes;
    }
    static Foundry::CScopedRefptr<Node> Find(std::uint32_t id) { return Tree().FindRegionNodeByRegionID(id); }
    static bool Delete(std::uint32_t id) { return Tree().DeleteRegion(id); }
    static std::string NodeName(const Node& node) { return node.GetRegionName(); }

    static std::uint32_t RecordID(const Record& r) { return r.RegionID; }
    static std::string RecordName(const Record& r) { return r.RegionName; }
    static void SetRecordName(Record& r, std::string name) { r.RegionName = std::move(name); }
    static std::uint32_t CopyID(const Copy& c) { return c.GetRegionID(); }
    static std::string CopyName(const Copy& c) { return c.GetRegionName(); }
};

// The three kinds whose records share one layout.
struct ElementNodeRecord
{
    template <class Record>
    static std::uint32_t RecordID(const Record& r)
    {
        return r.ID;
    }
    template <class Record>
    static std::string RecordName(const Record& r)
    {
        return r.Name;
    }
    template <class Record>
    static void SetRecordName(Record& r, std::string name)
    {
        r.Name = std::move(name);
    }
};

struct DoorKind : ElementNodeRecord
{
    using Node = CDoorNode;
    using Record = DoorStruct;
    using Copy = IDoor;
    static constexpr const char* kName = "Door";
    struct CObserver : CCountingObserver<IDoorObserver>
    {
        void UpdateDoorNodeState(const Param&) override { Count(); }
    };

    static bool Records(const IGroupManager& m, std::vector<Record>& r, std::uint32_t group)
    {
        return m.GetDoorStructsByGroupID(r, group);
    }
    static bool RecordByID(const IGroupManager& m, Record& r, std::uint32_t id)
    {
        return m.GetDoorStructByDoorID(r, id);
    }
    static Copy* CreateCopy(const IGroupManager& m, std::uint32_t id) { return m.CreateDoorCopy(id); }
    static bool CreateAllCopies(const IGroupManager& m, std::vector<Copy*>& c, std::uint32_t group)
    {
        return m.CreateAllDoorCopys(c, group);
    }
    static bool DestroyCopy(const IGroupManager& m, Copy* c) { return m.DestroyDoorCopy(c); }

    static std::vector<Foundry::CScopedRefptr<Node>> Nodes(const CGroup& group)
    {
        std::vector<Foundry::CScopedRefptr<Node>> nodes;
        group.GetAllDoors(nodes);
        return nodes;
    }
    static Foundry::CScopedRefptr<Node> Find(std::uint32_t id) { return Tree().FindDoorNodeByDoorID(id); }
    static bool Delete(std::uint32_t id) { return Tree().DeleteDoor(id); }
    static std::string NodeName(const Node& node) { return node.GetDoorName(); }

    static std::uint32_t CopyID(const Copy& c) { return c.GetDoorID(); }
    static std::string CopyName(const Copy& c) { return c.GetDoorName(); }
};

struct ChannelControllerKind : ElementNodeRecord
{
    using Node = CChannelControllerNode;
    using Record = ChannelControllerStruct;
    using Copy = IChannelController;
    static constexpr const char* kName = "ChannelController";
    struct CObserver : CCountingObserver<IChannelControllerObserver>
    {
        void UpdateChannelControllerNodeState(const Param&) override { Count(); }
    };

    static bool Records(const IGroupManager& m, std::vector<Record>& r, std::uint32_t group)
    {
        return m.GetChannelControllerStructsByGroupID(r, group);
    }
    static bool RecordByID(const IGroupManager& m, Record& r, std::uint32_t id)
    {
        return m.GetChannelControllerStructByControllerID(r, id);
    }
    static Copy* CreateCopy(const IGroupManager& m, std::uint32_t id) { return m.CreateChannelControllerCopy(id); }
    static bool CreateAllCopies(const IGroupManager& m, std::vector<Copy*>& c, std::uint32_t group)
    {
        return m.CreateAllChannelControllerCopys(c, group);
    }
    static bool DestroyCopy(const IGroupManager& m, Copy* c) { return m.DestroyChannelControllerCopy(c); }

    static std::vector<Foundry::CScopedRefptr<Node>> Nodes(const CGroup& group)
    {
        std::vector<Foundry::CScopedRefptr<Node>> nodes;
        group.GetAllChannelControllers(nodes);
        return nodes;
    }
    static Foundry::CScopedRefptr<Node> Find(std::uint32_t id)
    {
        return Tree().FindChannelControllerNodeByChannelControllerID(id);
    }
    static bool Delete(std::uint32_t id) { return Tree().DeleteChannelController(id); }
    static std::string NodeName(const Node& node) { return node.GetChannelControllerName(); }

    static std::uint32_t CopyID(const Copy& c) { return c.GetChannelControllerID(); }
    static std::string CopyName(const Copy& c) { return c.GetControllerName(); }
};

struct AlarmOutputKind : ElementNodeRecord
{
    using Node = CAlarmOutputNode;
    using Record = AlarmOutputStruct;
    using Copy = IAlarmOutput;
    static constexpr const char* kName = "AlarmOutput";
    struct CObserver : CCountingObserver<IAlarmOutputObserver>
    {
        void UpdateAlarmOutputNodeState(const Param&) override { Count(); }
    };

    static bool Records(const IGroupManager& m, std::vector<Record>& r, std::uint32_t group)
    {
        return m.GetAlarmOutputStructsByGroupID(r, group);
    }
    static bool RecordByID(const IGroupManager& m, Record& r, std::uint32_t id)
    {
        return m.GetAlarmOutputStructByAlarmOutputID(r, id);
    }
    static Copy* CreateCopy(const IGroupManager& m, std::uint32_t id) { return m.CreateAlarmOutputCopy(id); }
    static bool CreateAllCopies(const IGroupManager& m, std::vector<Copy*>& c, std::uint32_t group)
    {
        return m.CreateAllAlarmOutputCopys(c, group);
    }
    static bool DestroyCopy(const IGroupManager& m, Copy* c) { return m.DestroyAlarmOutputCopy(c); }

    static std::vector<Foundry::CScopedRefptr<Node>> Nodes(const CGroup& group)
    {
        std::vector<Foundry::CScopedRefptr<Node>> nodes;
        group.GetAllAlarmOutputs(nodes);
        return nodes;
    }
    static Foundry::CScopedRefptr<Node> Find(std::uint32_t id) { return Tree().FindAlarmOutputNodeByAlarmOutputID(id); }
    static bool Delete(std::uint32_t id) { return Tree().DeleteAlarmOutput(id); }
    static std::string NodeName(const Node& node) { return node.GetAlarmOutputName(); }

    static std::uint32_t CopyID(const Copy& c) { return c.GetAlarmOutputID(); }
    static std::string CopyName(const Copy& c) { return c.GetAlarmOutputName(); }
};

using NodeKinds =
    ::testing::Types<CameraKind, AlarmInputKind, RegionKind, DoorKind, ChannelControllerKind, AlarmOutputKind>;

// Names the typed tests after their kind.
struct KindName
{
    template <class Kind>
    static std::string GetName(int)
    {
        return Kind::kName;
    }
};

}  // namespace corvane::test
