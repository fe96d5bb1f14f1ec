#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "NodeKinds.h"
#include "SiteDelegateTest.h"
#include "logical/PublicInterface/IAbstractChannelObserver.h"
#include "logical/PublicInterface/IGroup.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane::test {
namespace group_manager_deletage_test {

constexpr std::uint32_t kNoSuchID = 9999;

template <class Kind>
class NodeKindCopyTest : public SiteDelegateTest
{
protected:
    using Record = typename Kind::Record;
    using Copy = typename Kind::Copy;

    void SetUp() override
    {
        SiteDelegateTest::SetUp();
        m_group = ImportRecorder();
        ASSERT_TRUE(m_group);
        m_nodes = Kind::Nodes(*m_group);
        ASSERT_GE(m_nodes.size(), 2u);
    }
    void TearDown() override
    {
        m_nodes.clear();
        m_group.reset();
        SiteDelegateTest::TearDown();
    }

    static Record KeptRecord()
    {
        Record record;
        Kind::SetRecordName(record, "kept");
        return record;
    }

    CGroupManager::GroupPtr m_group;
    std::vector<Foundry::CScopedRefptr<typename Kind::Node>> m_nodes;
};

TYPED_TEST_SUITE(NodeKindCopyTest, NodeKinds, KindName);

TYPED_TEST(NodeKindCopyTest, RecordsAndCopiesOfAGroupFollowItsNodesInDisplayOrder)
{
    using Kind = TypeParam;
    const IGroupManager& manager = this->m_delegate;
    std::vector<typename TestFixture::Record> records{TestFixture::KeptRecord()};
    std::vector<typename TestFixture::Copy*> copies;

    ASSERT_TRUE(Kind::Records(manager, records, this->m_group->GetID()));
    ASSERT_TRUE(Kind::CreateAllCopies(manager, copies, this->m_group->GetID()));

    ASSERT_EQ(records.size(), this->m_nodes.size()) << "the old record is gone";
    ASSERT_EQ(copies.size(), this->m_nodes.size());
    for (std::size_t i = 0; i < this->m_nodes.size(); ++i) {
        const auto& node = *this->m_nodes[i];
        EXPECT_EQ(Kind::RecordID(records[i]), node.GetID());
        EXPECT_EQ(Kind::RecordName(records[i]), Kind::NodeName(node));
        EXPECT_EQ(Kind::CopyID(*copies[i]), node.GetID());
        EXPECT_EQ(Kind::CopyName(*copies[i]), Kind::NodeName(node));
        // Every copy is also a group element and a device element.
        const IGroupElement& element = *copies[i];
        EXPECT_EQ(element.GetGroupID(), this->m_group->GetID());
        EXPECT_EQ(element.GetGroupName(), this->kRecorderName);
        const IAbstractMarbDeviceElement& device = *copies[i];
        EXPECT_EQ(device.GetPluginID(), this->kMarb);
        EXPECT_EQ(device.GetDeviceGUID(), node.GetDeviceGUID());
        EXPECT_EQ(device.GetDeviceName(), this->kRecorderName);
        EXPECT_EQ(device.GetDeviceID(), node.GetDeviceID());
        EXPECT_EQ(device.GetDeviceCategoty(), Device::EncodeDevice);
        EXPECT_EQ(device.GetStartAChanNo(), node.GetStartAChanNo());
        EXPECT_TRUE(Kind::DestroyCopy(manager, copies[i]));
    }
}

TYPED_TEST(NodeKindCopyTest, ARecordIsASnapshotWhileACopyFollowsItsNode)
{
    using Kind = TypeParam;
    const IGroupManager& manager = this->m_delegate;
    auto& node = *this->m_nodes.back();
    const std::string name = Kind::NodeName(node);
    typename TestFixture::Record record;
    ASSERT_TRUE(Kind::RecordByID(manager, record, node.GetID()));
    typename TestFixture::Copy* copy = Kind::CreateCopy(manager, node.GetID());
    ASSERT_NE(copy, nullptr);

    ASSERT_TRUE(node.SetNickName("Renamed"));

    EXPECT_EQ(Kind::RecordName(record), name);
    EXPECT_EQ(Kind::CopyName(*copy), "Renamed");
    ASSERT_TRUE(Kind::RecordByID(manager, record, node.GetID()));
    EXPECT_EQ(Kind::RecordName(record), "Renamed");
    EXPECT_EQ(Kind::RecordID(record), node.GetID());
    EXPECT_TRUE(Kind::DestroyCopy(manager, copy));
}

TYPED_TEST(NodeKindCopyTest, AnIDThatMatchesNothingLeavesTheCallersDataAsItWas)
{
    using Kind = TypeParam;
    const IGroupManager& manager = this->m_delegate;
    const std::uint32_t id = this->m_nodes.front()->GetID();
    typename TestFixture::Copy* held = Kind::CreateCopy(manager, id);
    ASSERT_NE(held, nullptr);

    std::vector<typename TestFixture::Record> records{TestFixture::KeptRecord()};
    EXPECT_FALSE(Kind::Records(manager, records, kNoSuchID));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Kind::RecordName(records[0]), "kept");
    auto record = TestFixture::KeptRecord();
    EXPECT_FALSE(Kind::RecordByID(manager, record, kNoSuchID));
    EXPECT_EQ(Kind::RecordName(record), "kept");
    EXPECT_EQ(Kind::CreateCopy(manager, kNoSuchID), nullptr);
    std::vector<typename TestFixture::Copy*> copies{held};
    EXPECT_FALSE(Kind::CreateAllCopies(manager, copies, kNoSuchID));
    EXPECT_EQ(copies, std::vector<typename TestFixture::Copy*>{held});
    EXPECT_TRUE(Kind::DestroyCopy(manager, nullptr));

    // An empty group is no failure; the pointers of the list are dropped,
    // and the copies they named are still the caller's.
    const auto empty = this->NewGroup("Empty");
    EXPECT_TRUE(Kind::Records(manager, records, empty->GetID()));
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(Kind::CreateAllCopies(manager, copies, empty->GetID()));
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(Kind::CopyID(*held), id);
    EXPECT_TRUE(Kind::DestroyCopy(manager, held));
}

TYPED_TEST(NodeKindCopyTest, ACopyHoldsOneReferenceAndKeepsItsNodeAfterTheNodeIsDeleted)
{
    using Kind = TypeParam;
    const IGroupManager& manager = this->m_delegate;
    auto node = this->m_nodes.front();
    this->m_nodes.clear();
    const std::uint32_t id = node->GetID();
    const std::string name = Kind::NodeName(*node);
    const std::int32_t references = node->GetRefCount();

    typename TestFixture::Copy* copy = Kind::CreateCopy(manager, id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(node->GetRefCount(), references + 1);
    std::vector<typename TestFixture::Copy*> more;
    ASSERT_TRUE(Kind::CreateAllCopies(manager, more, this->m_group->GetID()));
    EXPECT_EQ(node->GetRefCount(), references + 2);
    for (auto* other : more)
        EXPECT_TRUE(Kind::DestroyCopy(manager, other));
    EXPECT_EQ(node->GetRefCount(), references + 1);
    node.reset();

    ASSERT_TRUE(Kind::Delete(id));
    this->Flush();

    EXPECT_EQ(Kind::CreateCopy(manager, id), nullptr);
    EXPECT_EQ(Kind::CopyID(*copy), id);
    EXPECT_EQ(Kind::CopyName(*copy), name);
    EXPECT_TRUE(Kind::DestroyCopy(manager, copy));
}

class GroupManagerDeletageTest : public SiteDelegateTest
{
protected:
    static std::vector<std::string> Names(const std::vector<GroupStruct>& groups)
    {
        std::vector<std::string> names;
        for (const GroupStruct& group : groups)
            names.push_back(group.Name);
        return names;
    }
};

TEST_F(GroupManagerDeletageTest, WithoutGroupsTheListsAreEmptyAndTheLookupsFail)
{
    std::vector<GroupStruct> groups(2);
    std::vector<IGroup*> copies{nullptr};
    GroupStruct group;
    group.Name = "kept";

    EXPECT_TRUE(m_delegate.GetAllGroupStructs(groups));
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(m_delegate.CreataAllGroupCopys(copies));
    EXPECT_TRUE(copies.empty());
    EXPECT_FALSE(m_delegate.GetGroupStructByID(group, 1));
    EXPECT_EQ(group.Name, "kept");
    EXPECT_EQ(m_delegate.CreateGroupCopy(1), nullptr);
    EXPECT_TRUE(m_delegate.DestroyGroupCopy(nullptr));
}

TEST_F(GroupManagerDeletageTest, GroupsComeInDisplayOrderWithTheirThirdPartyMark)
{
    const auto lobby = NewGroup("Lobby");
    const auto partner = NewGroup("Partner", true);
    ASSERT_TRUE(Manager().ChangeGroupOrder(partner->GetID(), 0));

    std::vector<GroupStruct> groups;
    ASSERT_TRUE(m_delegate.GetAllGroupStructs(groups));
    std::vector<IGroup*> copies;
    ASSERT_TRUE(m_delegate.CreataAllGroupCopys(copies));

    EXPECT_EQ(Names(groups), (std::vector<std::string>{"Partner", "Lobby"}));
    ASSERT_EQ(copies.size(), 2u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->GetID(), groups[i].ID);
        EXPECT_EQ(copies[i]->GetName(), groups[i].Name);
        EXPECT_EQ(copies[i]->IsThirdParty(), groups[i].IsThirdParty);
        EXPECT_EQ(copies[i]->ToStruct().Name, groups[i].Name);
        EXPECT_TRUE(m_delegate.DestroyGroupCopy(copies[i]));
    }
    EXPECT_TRUE(groups[0].IsThirdParty);
    EXPECT_FALSE(groups[1].IsThirdParty);
    GroupStruct group;
    ASSERT_TRUE(m_delegate.GetGroupStructByID(group, lobby->GetID()));
    EXPECT_EQ(group.Name, "Lobby");
}

TEST_F(GroupManagerDeletageTest, AGroupCopyKeepsTheLastValuesOfADeletedGroup)
{
    const std::uint32_t id = NewGroup("Lobby", true)->GetID();
    IGroup* copy = m_delegate.CreateGroupCopy(id);
    ASSERT_NE(copy, nullptr);

    ASSERT_TRUE(Manager().DeleteGroup(id));
    Flush();

    EXPECT_EQ(copy->GetID(), id);
    EXPECT_EQ(copy->GetName(), "Lobby");
    EXPECT_TRUE(copy->IsThirdParty());
    EXPECT_EQ(copy->ToStruct().ID, id);
    EXPECT_EQ(m_delegate.CreateGroupCopy(id), nullptr);
    GroupStruct group;
    EXPECT_FALSE(m_delegate.GetGroupStructByID(group, id));
    EXPECT_TRUE(m_delegate.DestroyGroupCopy(copy));
}

TEST_F(GroupManagerDeletageTest, TheObserverOperationsReachTheGroupsAndTheManagersLists)
{
    CGroupManagerRecorder managerObserver;
    CGroupRecorder groupObserver;
    EXPECT_FALSE(m_delegate.RegisterObserver(nullptr));
    ASSERT_TRUE(m_delegate.RegisterObserver(&managerObserver));
    const auto group = NewGroup("Lobby");
    IGroup* copy = m_delegate.CreateGroupCopy(group->GetID());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->RegisterObserver(nullptr));
    ASSERT_TRUE(copy->RegisterObserver(&groupObserver));

    ASSERT_TRUE(group->SetName("Hall"));
    const auto managerNotices = managerObserver.Take();
    const auto groupNotices = groupObserver.Take();
    EXPECT_TRUE(m_delegate.SyncUnregisterObserver(&managerObserver));
    EXPECT_TRUE(copy->SyncUnregisterObserver(&groupObserver));
    ASSERT_TRUE(group->SetName("Gate"));
    NewGroup("Yard");

    ASSERT_EQ(managerNotices.size(), 1u);
    EXPECT_EQ(managerNotices[0].kind, IGroupManagerObserver::kGroupCreated);
    ASSERT_EQ(groupNotices.size(), 1u);
    EXPECT_EQ(groupNotices[0].kind, IGroupObserver::kNameChanged);
    EXPECT_TRUE(managerObserver.Take().empty());
    EXPECT_TRUE(groupObserver.Take().empty());
    EXPECT_TRUE(m_delegate.AsyncUnregisterObserver(&managerObserver));
    EXPECT_TRUE(copy->AsyncUnregisterObserver(&groupObserver));
    EXPECT_TRUE(m_delegate.DestroyGroupCopy(copy));
}

TEST_F(GroupManagerDeletageTest, AlarmInputsOfTypeFourAreLeftOutOnRequest)
{
    simsite::DeviceInfo device = Recorder(kRecorderGUID, kRecorderName, 0);
    device.alarmInputs = {{"", 1, "Door contact"}, {"", 2, "Panic"}, {"", 3, "Smoke"}};
    device.alarmInputs[1].type = 4;
    device.alarmInputs[2].type = 2;
    ASSERT_TRUE(m_site.AddDevice(device));
    ASSERT_TRUE(ImportMarb(kRecorderGUID));
    const auto group = Manager().FindGroupByName(kRecorderName);
    ASSERT_TRUE(group);

    for (bool all : {true, false}) {
        SCOPED_TRACE(all);
        std::vector<AlarmInputStruct> records;
        ASSERT_TRUE(m_delegate.GetAlarmInputStructsByGroupID(records, group->GetID(), all));
        std::vector<IAlarmInput*> copies;
        ASSERT_TRUE(m_delegate.CreateAllAlarmInputCopys(copies, group->GetID(), all));
        std::vector<std::int32_t> recordTypes;
        for (const AlarmInputStruct& record : records)
            recordTypes.push_back(record.AlarmInputType);
        std::vector<std::int32_t> copyTypes;
        for (IAlarmInput* copy : copies) {
            copyTypes.push_back(copy->GetAlarmInputType());
            EXPECT_TRUE(m_delegate.DestroyAlarmInputCopy(copy));
        }
        const auto expected = all ? std::vector<std::int32_t>{0, 4, 2} : std::vector<std::int32_t>{0, 2};
        EXPECT_EQ(recordTypes, expected);
        EXPECT_EQ(copyTypes, expected);
    }
}

TEST_F(GroupManagerDeletageTest, ADeviceLosesItsCamerasByCategoryAndEveryNodeByGUID)
{
    const auto group = ImportRecorder();
    ASSERT_TRUE(group);
    auto counts = [&group] {
        return std::vector<std::uint64_t>{group->GetCurrentCameraCount(),
                                          group->GetCurrentAlarmInputCount(),
                                          group->GetCurrentRegionCount(),
                                          group->GetCurrentDoorCount(),
                                          group->GetCurrentChannelControllerCount(),
                                          group->GetCurrentAlarmOutputCount()};
    };
    ICamera* camera = m_delegate.CreateCameraCopy(CameraKind::Nodes(*group).front()->GetID());
    ASSERT_NE(camera, nullptr);
    const auto deviceID = static_cast<std::uint32_t>(camera->GetDeviceID());
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(camera));

    m_delegate.DeleteAllLogicalResourcesByDevice(Device::AlarmHost, deviceID);
    EXPECT_EQ(counts(), (std::vector<std::uint64_t>{3, 2, 2, 2, 2, 2})) << "another category names another device";
    m_delegate.DeleteAllLogicalResourcesByDevice(Device::EncodeDevice, deviceID);
    EXPECT_EQ(counts(), (std::vector<std::uint64_t>{0, 2, 2, 2, 2, 2}));
    m_delegate.DeleteAllLogicalResourcesByDevice(kRecorderGUID);
    EXPECT_EQ(counts(), (std::vector<std::uint64_t>{0, 0, 0, 0, 0, 0}));
}

// The tree's listing of a group's cameras is its records cut down, for
// cameras that work, that are disabled or offline, and that have no element.
TEST_F(GroupManagerDeletageTest, CameraListingsAreTheRecordsCutToWhatATreeShows)
{
    const auto group = ImportRecorder();
    ASSERT_TRUE(group);
    const std::uint32_t groupID = group->GetID();
    const auto cameras = CameraKind::Nodes(*group);
    ASSERT_GE(cameras.size(), 3u);
    IAbstractChannelObserver::Param report;
    report.kind = IAbstractChannelObserver::kDisabled;
    cameras[1]->UpdateChannelState(report);
    report.kind = IAbstractChannelObserver::kOffline;
    cameras[2]->UpdateChannelState(report);
    auto described = [](const CameraListing& camera) {
        return std::to_string(camera.CameraID) + " " + std::to_string(camera.GroupID) + " " + camera.CameraName +
               " " + camera.PluginID + " " + std::to_string(camera.Enable) + std::to_string(camera.Online) + " " +
               std::to_string(int(camera.DeviceCategory));
    };
    auto listed = [&] {
        std::vector<CameraListing> listings{CameraListing()};
        EXPECT_TRUE(m_delegate.GetCameraListingsByGroupID(listings, groupID));
        std::vector<std::string> rows;
        for (const CameraListing& camera : listings)
            rows.push_back(described(camera));
        return rows;
    };
    auto recorded = [&] {
        std::vector<CameraStruct> records;
        EXPECT_TRUE(m_delegate.GetCameraStructsByGroupID(records, groupID));
        std::vector<std::string> rows;
        for (const CameraStruct& record : records)
            rows.push_back(described(ListingOf(record)));
        return rows;
    };

    const std::vector<std::string> attached = listed();
    EXPECT_EQ(attached, recorded());
    Flush();
    Restart();
    EXPECT_EQ(listed(), recorded()) << "loaded without their elements";
    EXPECT_NE(listed(), attached);

    std::vector<CameraListing> kept(1);
    kept[0].CameraName = "kept";
    EXPECT_FALSE(m_delegate.GetCameraListingsByGroupID(kept, kNoSuchID));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].CameraName, "kept") << "an unknown group leaves the list as it was";
}

}  // namespace group_manager_deletage_test
}  // namespace corvane::test
