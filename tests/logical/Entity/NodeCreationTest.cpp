#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Entity/SiteTreeTest.h"

namespace corvane::test {
namespace node_creation_test {

// Nodes made from live elements of the simulated site, one at a time.
class NodeCreationTest : public SiteTreeTest
{
protected:
    void SetUp() override
    {
        SiteTreeTest::SetUp();
        ASSERT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby Recorder", 5)));
        m_group = NewGroup("Lobby");
    }

    IAbstractChannel* Channel(int number)
    {
        return m_marb.CreateAbstractChannelCopy("REC-1-channel-" + std::to_string(number));
    }

    static std::int32_t StoredSequence(std::uint32_t groupID, std::uint32_t cameraID)
    {
        std::vector<CameraInfo> rows;
        CameraSession::Query(rows, groupID);
        for (const CameraInfo& row : rows) {
            if (row.ID == cameraID)
                return row.Sequence;
        }
        return -2;
    }

    CGroupManager::GroupPtr m_group;
};

struct PositionCase
{
    const char* what;
    std::uint64_t position;
    std::uint64_t placed;
};

TEST_F(NodeCreationTest, ACreatedCameraIsPlacedAndTheOthersRenumbered)
{
    const PositionCase cases[] = {
        {"at the front", 0, 0},
        {"in the middle", 1, 1},
        {"at the end", CGroupManager::kEnd, 3},
        {"past the end", 99, 3},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_group->DeleteAllCameras(true);
        for (int number = 1; number <= 3; ++number)
            ASSERT_TRUE(m_group->CreateCamera(Channel(number), CGroupManager::kEnd));
        CGroupRecorder recorder;
        m_group->RegisterObserver(&recorder);
        recorder.Take();

        auto camera = m_group->CreateCamera(Channel(4), c.position);

        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->GetSequence(), c.placed);
        EXPECT_EQ(CameraSequences(*m_group), (std::vector<std::uint64_t>{0, 1, 2, 3}));
        EXPECT_EQ(CameraIDs(*m_group).at(c.placed), camera->GetID());
        EXPECT_EQ(camera->GetCameraName(), "Cam 4_Lobby Recorder");
        EXPECT_EQ(StoredSequence(m_group->GetID(), camera->GetID()), -1) << "positions reach the table at shutdown";
        const auto notices = recorder.Take();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, IGroupObserver::kCameraAdded);
        EXPECT_EQ(notices[0].cameraID, camera->GetID());
        EXPECT_EQ(notices[0].position, c.placed);
        m_group->SyncUnregisterObserver(&recorder);
    }
}

TEST_F(NodeCreationTest, NewIDsAreTheLargestOfTheWholeTablePlusOne)
{
    auto other = NewGroup("Other");
    StoreCamera(40, other->GetID(), 0, "chan-elsewhere");

    auto camera = m_group->CreateCamera(Channel(1), CGroupManager::kEnd);

    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->GetID(), 41u);
}

TEST_F(NodeCreationTest, ASecondCameraOfOneChannelOrOneOverALimitIsRefusedWithoutARow)
{
    ASSERT_TRUE(m_group->CreateCamera(Channel(1), CGroupManager::kEnd));
    const std::size_t copies = m_marb.GetOutstandingCopyCount();

    struct RefusalCase
    {
        const char* what;
        std::uint64_t camerasPerGroup;
        std::uint64_t cameras;
        int channel;
        std::int32_t code;
    };
    const RefusalCase cases[] = {
        {"the same channel again", CCustomConfig::kUnchanged, CCustomConfig::kUnchanged, 1, 204},
        {"the group is full", 1, CCustomConfig::kUnchanged, 2, 212},
        {"all groups together are full", CCustomConfig::kUnchanged, 1, 2, 201},
        {"a full group even for a duplicate", 1, CCustomConfig::kUnchanged, 1, 212},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        CScopedLimits limits(CCustomConfig::kUnchanged, c.cameras, c.camerasPerGroup);
        IAbstractChannel* channel = Channel(c.channel);

        EXPECT_FALSE(m_group->CreateCamera(channel, CGroupManager::kEnd));

        EXPECT_EQ(LastCode(), c.code);
        EXPECT_EQ(m_group->GetCurrentCameraCount(), 1u);
        std::vector<CameraInfo> rows;
        CameraSession::Query(rows, m_group->GetID());
        EXPECT_EQ(rows.size(), 1u);
        m_marb.DestroyAbstractChannelCopy(channel);  // a refused copy stays with its caller
        EXPECT_EQ(m_marb.GetOutstandingCopyCount(), copies);
    }
    EXPECT_FALSE(m_group->CreateCamera(static_cast<IAbstractChannel*>(nullptr), 0));
    EXPECT_EQ(LastCode(), 3);
}

TEST_F(NodeCreationTest, SynchronisingWithAChannelListKeepsReordersCreatesAndDeletes)
{
    for (int number = 1; number <= 3; ++number)
        ASSERT_TRUE(m_group->CreateCamera(Channel(number), CGroupManager::kEnd));
    const auto before = CameraIDs(*m_group);
    CGroupRecorder recorder;
    m_group->RegisterObserver(&recorder);
    recorder.Take();
    IAbstractChannel* third = Channel(3);
    IAbstractChannel* fourth = Channel(4);

    std::vector<IAbstractChannel*> kept;
    ASSERT_TRUE(m_group->CreateCamerasByChanOrder(kept, {third, fourth}));

    EXPECT_EQ(kept, (std::vector<IAbstractChannel*>{third})) << "the caller keeps the channels that had a camera";
    const auto after = CameraIDs(*m_group);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(m_group->FindCameraByID(after[0])->GetCameraName(), "Cam 3") << "a kept camera takes the bare name";
    EXPECT_EQ(CameraSequences(*m_group), (std::vector<std::uint64_t>{0, 1}));
    const auto notices = recorder.Take();
    int removed = 0;
    int added = 0;
    for (const auto& notice : notices) {
        removed += notice.kind == IGroupObserver::kCameraRemoved;
        added += notice.kind == IGroupObserver::kCameraAdded;
    }
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(added, 1);
    m_marb.DestroyAbstractChannelCopy(third);
    m_group->SyncUnregisterObserver(&recorder);
}

TEST_F(NodeCreationTest, AlarmInputsOfTheHiddenTypeAreListedOnlyWhenAskedFor)
{
    simsite::DeviceInfo device = Recorder("REC-2", "Hall Recorder", 0, 3);
    device.alarmInputs[1].type = CAlarmInputGroup::kHiddenType;
    ASSERT_TRUE(m_site.AddDevice(device));
    ASSERT_TRUE(ImportMarb("REC-2"));
    auto group = Manager().FindGroupByName("Hall Recorder");

    CAlarmInputGroup::AlarmInputList all;
    CAlarmInputGroup::AlarmInputList shown;
    group->GetAllAlarmInputs(all, true);
    group->GetAllAlarmInputs(shown, false);

    EXPECT_EQ(all.size(), 3u);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetID(), all[0]->GetID());
    EXPECT_EQ(shown[1]->GetID(), all[2]->GetID());
}

TEST_F(NodeCreationTest, RemovingADeviceTakesEveryKindOfItsNodesFromEveryGroup)
{
    simsite::DeviceInfo device = Recorder("REC-2", "Hall Recorder", 2, 1);
    device.zones = {{"", 1, "Zone"}};
    device.doors = {{"", 1, "Door"}};
    device.controllers = {{"", 1, "Barrier"}};
    device.alarmOutputs = {{"", 1, "Siren"}};
    ASSERT_TRUE(m_site.AddDevice(device));
    ASSERT_TRUE(ImportMarb("REC-2"));
    ASSERT_TRUE(m_group->CreateCamera(Channel(1), CGroupManager::kEnd));
    auto hall = Manager().FindGroupByName("Hall Recorder");
    ASSERT_TRUE(Manager().CameraMoveTo(CameraIDs(*hall).at(0), hall->GetID(), m_group->GetID(), 0));

    Manager().DeleteAllLogicalResourcesByDevice("REC-2");

    EXPECT_EQ(hall->GetCurrentCameraCount() + hall->GetCurrentAlarmInputCount() + hall->GetCurrentRegionCount() +
                  hall->GetCurrentDoorCount() + hall->GetCurrentChannelControllerCount() +
                  hall->GetCurrentAlarmOutputCount(),
              0u);
    EXPECT_EQ(m_group->GetCurrentCameraCount(), 1u) << "the camera of the other device stays";
    Flush();
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 1u);
}

TEST_F(NodeCreationTest, CamerasOfOneDeviceFindEachOtherAcrossGroups)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-2", "Hall Recorder", 1)));
    auto first = m_group->CreateCamera(Channel(1), CGroupManager::kEnd);
    auto other = NewGroup("Other");
    auto second = other->CreateCamera(Channel(2), CGroupManager::kEnd);
    ASSERT_TRUE(ImportMarb("REC-2"));

    CCameraGroup::CameraList partners;
    ASSERT_TRUE(Manager().FindCamerasOfSameDevice(partners, first->GetID()));

    ASSERT_EQ(partners.size(), 1u);
    EXPECT_EQ(partners[0], second);
}

}  // namespace node_creation_test
}  // namespace corvane::test
