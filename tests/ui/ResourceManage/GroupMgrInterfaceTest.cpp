#include "ui/ResourceManage/GroupMgrInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QStringList>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace group_mgr_interface_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;

constexpr unsigned long kEnd = ~0ul;

// The resource site with the client controller writing to an operation log,
// and an empty list of the notices the operator was shown.
class GroupMgrInterfaceTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
    }
    void TearDown() override
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    static QStringList Shown() { return Dataloom::CInformationMgr().GetEventList(); }
    static std::vector<std::string> GroupNames()
    {
        corvane::CGroupManager::GroupList groups;
        Tree().GetAllGroups(groups);
        std::vector<std::string> names;
        for (const auto& group : groups)
            names.push_back(group->GetName());
        return names;
    }
    static std::size_t CameraCount(const std::string& groupName)
    {
        corvane::CCameraGroup::CameraList cameras;
        Tree().FindCamerasByGroupID(cameras, GroupID(groupName));
        return cameras.size();
    }
    // A copy of the recorder's first channel, as the import dialog hands it over.
    static corvane::IAbstractChannel* FirstChannel(const std::string& deviceGUID)
    {
        std::vector<corvane::IAbstractChannel*> channels;
        Host().GetIAbstractMarbDeviceManager()->CreateAbstractChannelCopys(channels, deviceGUID);
        for (std::size_t i = 1; i < channels.size(); ++i)
            Host().GetIAbstractMarbDeviceManager()->DestroyAbstractChannelCopy(channels[i]);
        return channels.empty() ? nullptr : channels.front();
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    CGroupMgrInterface m_facade;
};

TEST_F(GroupMgrInterfaceTest, GroupChangesAreLoggedUnderTheNameTheGroupHadBefore)
{
    ASSERT_TRUE(m_facade.CreateGroup(QStringLiteral("Parking"), false, kEnd));
    const unsigned int parking = GroupID("Parking");
    ASSERT_TRUE(m_facade.ModifyGoupName(parking, QStringLiteral("Car Park")));
    ASSERT_TRUE(m_facade.ChangeGroupOrder(parking, 0));
    ASSERT_TRUE(m_facade.DeleteGroup(parking));

    EXPECT_EQ(m_log.Types(), (std::vector<int>{100, 101, 102}));
    ASSERT_EQ(m_log.operations.size(), 3u);
    EXPECT_EQ(m_log.operations[0].GroupName, "Parking");
    EXPECT_EQ(m_log.operations[1].GroupName, "Parking");
    EXPECT_EQ(m_log.operations[2].GroupName, "Car Park");
    EXPECT_EQ(m_log.operations[2].UserName, "operator");
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Lobby Recorder", "Yard Recorder", "Warehouse Panel"}));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(GroupMgrInterfaceTest, RefusedGroupChangesShowTheLastErrorAndChangeNothing)
{
    const unsigned int lobby = GroupID("Lobby Recorder");
    const std::vector<std::string> before = GroupNames();
    const QString nameTaken = Controller()->GetErrorInfoByCode(0, 210);

    EXPECT_FALSE(m_facade.CreateGroup(QStringLiteral("Yard Recorder"), false, kEnd));
    EXPECT_FALSE(m_facade.ModifyGoupName(lobby, QStringLiteral("Yard Recorder")));
    EXPECT_FALSE(m_facade.ChangeGroupOrder(4242, 0));

    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("create group failed! ") + nameTaken,
                                    QStringLiteral("Lobby Recorder modify group failed! ") + nameTaken,
                                    Controller()->GetErrorInfoByCode(0, 211)}));
    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_EQ(GroupNames(), before);
}

TEST_F(GroupMgrInterfaceTest, UnknownGroupsAndNodesAreFalseWithNothingShownOrLogged)
{
    const unsigned int lobby = GroupID("Lobby Recorder");
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    const unsigned int contact = AlarmInputID("Contact_Lobby Recorder");
    unsigned int found = 77;

    EXPECT_FALSE(m_facade.DeleteGroup(4242));
    EXPECT_FALSE(m_facade.ModifyGoupName(4242, QStringLiteral("Any")));
    EXPECT_FALSE(m_facade.FindGroupByName(QStringLiteral("Nowhere"), found));
    EXPECT_EQ(found, 77u);
    EXPECT_FALSE(m_facade.DeleteCamera(lobby, gate)) << "the camera stands in another group";
    EXPECT_FALSE(m_facade.DeleteCamera(4242));
    EXPECT_FALSE(m_facade.ModifyCameraName(4242, QStringLiteral("Any")));
    EXPECT_FALSE(m_facade.DeleteAlarmInput(GroupID("Yard Recorder"), contact));
    EXPECT_FALSE(m_facade.ModifyAlarmInputName(4242, QStringLiteral("Any")));
    EXPECT_FALSE(m_facade.ModifyRegionName(4242, QStringLiteral("Any")));
    EXPECT_FALSE(m_facade.DeleteACSDoor(4242));
    EXPECT_FALSE(m_facade.DeleteChannelController(lobby, 4242));
    EXPECT_FALSE(m_facade.DeleteAlarmOutput(4242));

    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_NE(m_facade.FindCameraByID(gate, GroupID("Yard Recorder")).get(), nullptr);
    EXPECT_TRUE(m_facade.FindGroupByName(QStringLiteral("Lobby Recorder"), found));
    EXPECT_EQ(found, lobby);
}

TEST_F(GroupMgrInterfaceTest, CameraLookUpInAnyGroupOrInTheGroupNamed)
{
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    struct Case
    {
        const char* what;
        unsigned int groupID;
        bool found;
    };
    const Case cases[] = {
        {"any group", CGroupMgrInterface::kAnyGroup, true},
        {"its group", GroupID("Yard Recorder"), true},
        {"another group", GroupID("Lobby Recorder"), false},
        {"no such group", 4242, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CGroupMgrInterface::CameraPtr camera = m_facade.FindCameraByID(gate, c.groupID);
        EXPECT_EQ(camera.get() != nullptr, c.found);
        if (camera) {
            EXPECT_EQ(camera->GetID(), gate);
        }
    }
}

TEST_F(GroupMgrInterfaceTest, CameraAddRenameAndRemovalAreLoggedWithTheirRecords)
{
    ASSERT_TRUE(m_facade.CreateGroup(QStringLiteral("Spare"), false, kEnd));
    const unsigned int spare = GroupID("Spare");
    const CGroupMgrInterface::CameraPtr added = m_facade.CreateCamera(FirstChannel("REC-2"), spare, kEnd);
    ASSERT_TRUE(added);
    const unsigned int id = added->GetID();
    ASSERT_TRUE(m_facade.ModifyCameraName(id, QStringLiteral("Gate West")));
    ASSERT_TRUE(m_facade.DeleteCamera(spare, id));

    EXPECT_EQ(m_log.Types(), (std::vector<int>{100, 103, 104, 105}));
    ASSERT_EQ(m_log.operations.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_log.operations[i].ElementID, int(id));
        EXPECT_EQ(m_log.operations[i].ElementType, corvane::LocalLog::Camera);
        EXPECT_EQ(m_log.operations[i].GroupName, "Spare");
        EXPECT_EQ(m_log.operations[i].DeviceName, "Yard Recorder");
    }
    EXPECT_EQ(m_log.operations[2].ElementName, "Gate West") << "the record after the rename";
    EXPECT_EQ(m_log.operations[3].ElementName, "Gate West") << "the record taken before the removal";
    EXPECT_FALSE(m_facade.FindCameraByID(id, CGroupMgrInterface::kAnyGroup));
    EXPECT_EQ(CameraCount("Yard Recorder"), 1u) << "the first camera of the channel stays";
}

TEST_F(GroupMgrInterfaceTest, RefusedAddShowsNothingAndLeavesTheGroupAsItWas)
{
    const unsigned int yard = GroupID("Yard Recorder");
    corvane::IAbstractChannel* channel = FirstChannel("REC-2");
    ASSERT_NE(channel, nullptr);

    EXPECT_FALSE(m_facade.CreateCamera(channel, yard, kEnd)) << "the channel has a camera there";
    EXPECT_FALSE(m_facade.CreateCamera(channel, 4242, kEnd));
    Host().GetIAbstractMarbDeviceManager()->DestroyAbstractChannelCopy(channel);

    EXPECT_EQ(CameraCount("Yard Recorder"), 1u);
    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(GroupMgrInterfaceTest, AlarmInputsAreLoggedAsAlarmInputsAndMovesAreNotLogged)
{
    const unsigned int contact = AlarmInputID("Contact_Lobby Recorder");
    const unsigned int lobby = GroupID("Lobby Recorder");
    const unsigned int yard = GroupID("Yard Recorder");

    ASSERT_TRUE(m_facade.ModifyAlarmInputName(contact, QStringLiteral("Lobby Contact")));
    ASSERT_TRUE(m_facade.AlarmInputMoveTo(contact, lobby, yard, kEnd));
    EXPECT_FALSE(m_facade.AlarmInputMoveTo(contact, lobby, yard, kEnd)) << "no longer in the lobby";
    ASSERT_TRUE(m_facade.DeleteAlarmInput(yard, contact));

    EXPECT_EQ(m_log.Types(), (std::vector<int>{104, 105}));
    for (const corvane::OperationLogStruct& entry : m_log.operations) {
        EXPECT_EQ(entry.ElementType, corvane::LocalLog::AlarmInput);
        EXPECT_EQ(entry.ElementName, "Lobby Contact");
        EXPECT_EQ(entry.ElementID, int(contact));
    }
    EXPECT_EQ(m_log.operations.back().GroupName, "Yard Recorder");
    EXPECT_TRUE(Shown().isEmpty());
}

// The ID of the group's first node of a kind.
template <class NodeList>
unsigned int FirstNodeID(const corvane::CGroup& group, bool (corvane::CGroup::*list)(NodeList&) const)
{
    NodeList nodes;
    (group.*list)(nodes);
    return nodes.empty() ? 0xFFFFFFFFu : nodes.front()->GetID();
}

TEST_F(GroupMgrInterfaceTest, EachKindIsLoggedAsItsKindAndAlarmOutputsAreNeverLogged)
{
    simsite::DeviceInfo relay;
    relay.guid = "REC-8";
    relay.name = "Relay Recorder";
    relay.alarmOutputs = {{"", 1, "Siren"}};
    ASSERT_TRUE(Site().AddDevice(relay));
    ASSERT_TRUE(ImportMarb("REC-8"));
    ASSERT_TRUE(ImportMarb("ACS-1"));
    Deliver();
    const auto entrance = Tree().FindGroupByID(GroupID("Entrance Controller"));
    const auto relays = Tree().FindGroupByID(GroupID("Relay Recorder"));
    ASSERT_TRUE(entrance && relays);
    const unsigned int door = FirstNodeID(*entrance, &corvane::CGroup::GetAllDoors);
    const unsigned int region = FirstNodeID(*entrance, &corvane::CGroup::GetAllRegions);
    const unsigned int output = FirstNodeID(*relays, &corvane::CGroup::GetAllAlarmOutputs);

    struct Case
    {
        const char* what;
        bool renamed;
        bool removed;
    };
    const Case cases[] = {
        {"door", m_facade.ModifyACSDoorName(door, QStringLiteral("Front Door")),
         m_facade.DeleteACSDoor(entrance->GetID(), door)},
        {"region", m_facade.ModifyRegionName(region, QStringLiteral("Hall Zone")), m_facade.DeleteRegion(region)},
        {"alarm output", m_facade.ModifyAlarmOutputName(output, QStringLiteral("Horn")),
         m_facade.DeleteAlarmOutput(relays->GetID(), output)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.renamed);
        EXPECT_TRUE(c.removed);
    }
    EXPECT_EQ(m_log.Types(), (std::vector<int>{104, 105, 104, 105}));
    ASSERT_EQ(m_log.operations.size(), 4u);
    EXPECT_EQ(m_log.operations[0].ElementType, corvane::LocalLog::AcsDoor);
    EXPECT_EQ(m_log.operations[1].ElementName, "Front Door");
    EXPECT_EQ(m_log.operations[1].ElementID, int(door));
    EXPECT_EQ(m_log.operations[2].ElementType, corvane::LocalLog::Zone);
    EXPECT_EQ(m_log.operations[3].ElementName, "Hall Zone");
    EXPECT_EQ(m_log.operations[3].GroupName, "Entrance Controller");
    EXPECT_FALSE(Tree().FindAlarmOutputNodeByAlarmOutputID(output));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(GroupMgrInterfaceTest, ImportAddsEachElementOnceAndARepeatAddsNothing)
{
    simsite::DeviceInfo roof;
    roof.guid = "REC-9";
    roof.name = "Roof Recorder";
    roof.channels = {{"", 1, "Roof"}, {"", 2, "Attic"}};
    ASSERT_TRUE(Site().AddDevice(roof));

    m_facade.ImportDeviceToGroup(corvane::IGroupManagerObserver::kNoID, "REC-9", kMarbPlugin,
                                 corvane::Device::EncodeDevice, false);
    Deliver();
    ASSERT_EQ(CameraCount("Roof Recorder"), 2u);
    m_facade.ImportDeviceToGroup(corvane::IGroupManagerObserver::kNoID, "REC-9", kMarbPlugin,
                                 corvane::Device::EncodeDevice, false);
    Deliver();

    EXPECT_EQ(CameraCount("Roof Recorder"), 2u);
    EXPECT_EQ(GroupNames().size(), 4u);
    EXPECT_TRUE(m_log.operations.empty()) << "the group tree editor writes the import's entries";
}

TEST_F(GroupMgrInterfaceTest, WithoutAControllerChangesRunAndNothingIsLogged)
{
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();

    EXPECT_TRUE(m_facade.CreateGroup(QStringLiteral("Parking"), false, kEnd));
    EXPECT_FALSE(m_facade.CreateGroup(QStringLiteral("Parking"), false, kEnd));

    EXPECT_EQ(Shown(), QStringList{QStringLiteral("create group failed!")});
    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_EQ(GroupNames().back(), "Parking");
}

}  // namespace group_mgr_interface_test
