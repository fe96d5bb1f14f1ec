#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Entity/GroupTreeTest.h"
#include "logical/Entity/SkyletCamera.h"

namespace corvane::test {
namespace camera_group_test {

// Cameras loaded from their rows, without elements: everything the
// collections and the group manager do that needs no device.
class CameraGroupTest : public GroupTreeTest
{
protected:
    // Groups "A" and "B" with the given number of stored cameras each, loaded
    // as at a start; camera IDs count on from 1 through A, then B.
    void Build(int camerasInA, int camerasInB)
    {
        m_a = NewGroup("A")->GetID();
        m_b = NewGroup("B")->GetID();
        std::uint32_t id = 1;
        for (int i = 0; i < camerasInA; ++i, ++id)
            StoreCamera(id, m_a, i, "chan-" + std::to_string(id));
        for (int i = 0; i < camerasInB; ++i, ++id)
            StoreCamera(id, m_b, i, "chan-" + std::to_string(id));
        Restart();
    }

    CGroupManager::GroupPtr A() const { return Manager().FindGroupByID(m_a); }
    CGroupManager::GroupPtr B() const { return Manager().FindGroupByID(m_b); }

    static std::uint32_t StoredGroupOf(std::uint32_t cameraID, std::uint32_t candidate)
    {
        std::vector<CameraInfo> rows;
        CameraSession::Query(rows, candidate);
        for (const CameraInfo& row : rows) {
            if (row.ID == cameraID)
                return row.GroupID;
        }
        return IGroupObserver::kNoID;
    }

    static void RemoveAllGroups()
    {
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        for (const auto& group : groups)
            Manager().DeleteGroup(group->GetID());
    }

    std::uint32_t m_a = 0;
    std::uint32_t m_b = 0;
};

TEST_F(CameraGroupTest, LoadingBuildsCamerasAndCloudCamerasAndSkipsUnknownRows)
{
    auto group = NewGroup("Mixed");
    StoreCamera(1, group->GetID(), 5, "chan-1", "plugin.marb", 0);
    StoreCamera(2, group->GetID(), 6, "chan-2", "plugin.marb", 3);
    StoreCamera(3, group->GetID(), 7, "", "plugin.cloud", 2);
    CameraSession::UpdateVideoLevel(Stream::SkyletVideoClarity(0), 1);
    CameraSession::UpdateVideoLevel(Stream::SkyletVideoClarity(1), 3);

    Restart();

    auto loaded = Manager().FindGroupByID(group->GetID());
    EXPECT_EQ(CameraIDs(*loaded), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(CameraSequences(*loaded), (std::vector<std::uint64_t>{0, 1}));
    auto camera = loaded->FindCameraByID(1);
    auto cloud = loaded->FindCameraByID(3);
    EXPECT_EQ(dynamic_cast<CSkyletCamera*>(camera.get()), nullptr);
    ASSERT_NE(dynamic_cast<CSkyletCamera*>(cloud.get()), nullptr);
    EXPECT_EQ(camera->GetVideoLevel(), Stream::HighDefinition) << "a device channel always has the best level";
    EXPECT_EQ(cloud->GetVideoLevel(), Stream::SkyletVideoClarity(1));
    EXPECT_EQ(camera->GetGroupName(), "Mixed");
}

TEST_F(CameraGroupTest, DeletingRenumbersRemovesTheRowAndAnnounces)
{
    Build(4, 0);
    CGroupRecorder recorder;
    A()->RegisterObserver(&recorder);
    auto second = A()->FindCameraByID(2);

    ASSERT_TRUE(A()->DeleteCamera(2));

    EXPECT_EQ(CameraIDs(*A()), (std::vector<std::uint32_t>{1, 3, 4}));
    EXPECT_EQ(CameraSequences(*A()), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_FALSE(second->IsValid());
    EXPECT_EQ(StoredGroupOf(2, m_a), IGroupObserver::kNoID);
    const auto notices = recorder.Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, IGroupObserver::kCameraRemoved);
    EXPECT_EQ(notices[0].cameraID, 2u);
    EXPECT_EQ(notices[0].position, IGroupObserver::kNoPosition);

    EXPECT_FALSE(A()->DeleteCamera(2));
    EXPECT_EQ(LastCode(), 207);
    A()->SyncUnregisterObserver(&recorder);
}

struct OrderCase
{
    const char* what;
    std::uint32_t camera;
    std::uint64_t position;
    std::vector<std::uint32_t> order;
    bool announced;
    std::uint64_t announcedPosition;
};

TEST_F(CameraGroupTest, ReorderingComparesTheAskedPositionAndAnnouncesTheClampedOne)
{
    const OrderCase cases[] = {
        {"to its own place", 2, 1, {1, 2, 3, 4}, false, 0},
        {"to the front", 3, 0, {3, 1, 2, 4}, true, 0},
        {"past the end", 1, 10, {2, 3, 4, 1}, true, 3},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveAllGroups();
        Build(4, 0);
        CGroupRecorder recorder;
        A()->RegisterObserver(&recorder);

        EXPECT_TRUE(A()->ChangeCameraOrder(c.camera, c.position));

        EXPECT_EQ(CameraIDs(*A()), c.order);
        EXPECT_EQ(CameraSequences(*A()), (std::vector<std::uint64_t>{0, 1, 2, 3}));
        const auto notices = recorder.Take();
        ASSERT_EQ(notices.size(), c.announced ? 1u : 0u);
        if (c.announced) {
            EXPECT_EQ(notices[0].kind, IGroupObserver::kCameraMoved);
            EXPECT_EQ(notices[0].position, c.announcedPosition);
        }
        A()->SyncUnregisterObserver(&recorder);
    }
    EXPECT_FALSE(A()->ChangeCameraOrder(99, 0));
    EXPECT_EQ(LastCode(), 207);
}

TEST_F(CameraGroupTest, AMoveChecksTheTargetBeforeTheCameraLeavesItsGroup)
{
    CScopedLimits limits(CCustomConfig::kUnchanged, CCustomConfig::kUnchanged, 2);
    Build(3, 2);
    auto moving = A()->FindCameraByID(1);

    EXPECT_FALSE(Manager().CameraMoveTo(1, m_a, m_b, 0));
    EXPECT_EQ(LastCode(), 212) << "the target holds exactly its limit";
    EXPECT_EQ(A()->GetCurrentCameraCount(), 3u);

    EXPECT_FALSE(Manager().CameraMoveTo(99, m_a, m_a, 0));
    EXPECT_EQ(LastCode(), 207) << "a missing camera, even when only reordering";
    EXPECT_FALSE(Manager().CameraMoveTo(1, m_a, 999, 0));
    EXPECT_EQ(LastCode(), 211);
    EXPECT_FALSE(Manager().CameraMoveTo(1, 999, m_a, 0));
    EXPECT_EQ(LastCode(), 207) << "a missing source group reads as a missing camera";
    EXPECT_TRUE(moving->IsValid());
}

TEST_F(CameraGroupTest, AMoveRefusesATargetHoldingTheSameChannelOfTheSamePlugin)
{
    auto a = NewGroup("A");
    auto b = NewGroup("B");
    StoreCamera(1, a->GetID(), 0, "chan-x", "plugin.marb");
    StoreCamera(2, b->GetID(), 0, "chan-x", "plugin.marb");
    StoreCamera(3, a->GetID(), 1, "chan-y", "plugin.marb");
    StoreCamera(4, b->GetID(), 1, "chan-y", "plugin.other");
    Restart();

    EXPECT_FALSE(Manager().CameraMoveTo(1, a->GetID(), b->GetID(), 0));
    EXPECT_EQ(LastCode(), 204);
    EXPECT_TRUE(Manager().CameraMoveTo(3, a->GetID(), b->GetID(), 0));
}

TEST_F(CameraGroupTest, AMovedCameraIsAnnouncedOnBothSidesAndItsRowFollows)
{
    Build(2, 2);
    CGroupRecorder fromA;
    CGroupRecorder fromB;
    A()->RegisterObserver(&fromA);
    B()->RegisterObserver(&fromB);
    auto camera = A()->FindCameraByID(1);

    ASSERT_TRUE(Manager().CameraMoveTo(1, m_a, m_b, CGroupManager::kEnd));

    EXPECT_EQ(CameraIDs(*A()), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(CameraSequences(*A()), (std::vector<std::uint64_t>{0}));
    EXPECT_EQ(CameraIDs(*B()), (std::vector<std::uint32_t>{3, 4, 1}));
    EXPECT_EQ(camera->GetSequence(), 2u);
    EXPECT_EQ(camera->GetGroupID(), m_b);
    EXPECT_EQ(StoredGroupOf(1, m_b), m_b);
    const auto removed = fromA.Take();
    const auto added = fromB.Take();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].kind, IGroupObserver::kCameraRemoved);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].kind, IGroupObserver::kCameraAdded);
    EXPECT_EQ(added[0].position, IGroupObserver::kNoPosition) << "an attach at the end announces the end";
    A()->SyncUnregisterObserver(&fromA);
    B()->SyncUnregisterObserver(&fromB);
}

TEST_F(CameraGroupTest, DetachingAnUnknownCameraLeavesTheLastErrorAlone)
{
    Build(1, 0);
    Foundry::Error::SetLastError({0, 77});
    EXPECT_FALSE(A()->DetachCamera(42));
    EXPECT_EQ(LastCode(), 77);
}

TEST_F(CameraGroupTest, ForgettingAStreamMediaServerTouchesOnlyItsCameras)
{
    Build(2, 1);
    A()->FindCameraByID(1)->SetSMSID(5);
    A()->FindCameraByID(2)->SetSMSID(6);
    B()->FindCameraByID(3)->SetSMSID(5);

    Manager().RemoveSMSID(5);
    Restart();

    EXPECT_EQ(A()->FindCameraByID(1)->GetSMSID(), CCamera::kNone);
    EXPECT_EQ(A()->FindCameraByID(2)->GetSMSID(), 6u);
    EXPECT_EQ(B()->FindCameraByID(3)->GetSMSID(), CCamera::kNone);
}

TEST_F(CameraGroupTest, SearchesAcrossGroupsTakeTheLowestGroupID)
{
    auto a = NewGroup("A");
    auto b = NewGroup("B");
    StoreCamera(1, b->GetID(), 0, "chan-shared");
    StoreCamera(2, a->GetID(), 0, "chan-shared");
    Restart();

    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    ASSERT_TRUE(Manager().FindGroupAndCameraByIChannelGUID(group, camera, "chan-shared", "plugin.marb"));
    EXPECT_EQ(group->GetID(), a->GetID());
    EXPECT_EQ(camera->GetID(), 2u);
    EXPECT_FALSE(Manager().FindGroupAndCameraByIChannelGUID(group, camera, "chan-shared", "plugin.other"));
    ASSERT_TRUE(Manager().FindGroupAndCameraByIChannelID(group, camera, 101, "plugin.marb"));
    EXPECT_EQ(camera->GetID(), 1u);
}

TEST_F(CameraGroupTest, LookUpsReportMissingGroupsAndNodesWithTheirCodes)
{
    Build(1, 0);
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;

    EXPECT_FALSE(Manager().FindGroupAndCamera(group, camera, m_a, 99));
    EXPECT_EQ(group, A()) << "the group comes back even without the camera";

    CCameraGroup::CameraList cameras(3);
    EXPECT_FALSE(Manager().FindCamerasByGroupID(cameras, 999));
    EXPECT_EQ(cameras.size(), 3u) << "the list is left as it was";
    EXPECT_TRUE(Manager().FindCamerasByGroupID(cameras, m_b));
    EXPECT_TRUE(cameras.empty());

    const struct
    {
        const char* what;
        std::function<bool()> call;
        std::int32_t code;
    } cases[] = {
        {"camera in no group", [] { return Manager().DeleteCamera(99); }, 207},
        {"camera of an absent group", [] { return Manager().DeleteCamera(999, 1); }, 211},
        {"camera the group does not hold", [this] { return Manager().DeleteCamera(m_b, 1); }, 207},
        {"region in no group", [] { return Manager().DeleteRegion(99); }, 219},
        {"region to re-attach", [] { return Manager().AttachAbsRegion(99, nullptr); }, 219},
        {"alarm output in no group", [] { return Manager().DeleteAlarmOutput(99); }, 227},
        {"door in no group", [] { return Manager().DeleteDoor(99); }, 223},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Foundry::Error::SetLastError({0, 0});
        EXPECT_FALSE(c.call());
        EXPECT_EQ(LastCode(), c.code);
    }
    Foundry::Error::SetLastError({0, 55});
    EXPECT_FALSE(Manager().CreateCamera(nullptr, 999, 0));
    EXPECT_EQ(LastCode(), 55) << "a create in an absent group sets no code";
}

TEST_F(CameraGroupTest, AnEmptyDeviceGUIDRemovesNothing)
{
    Build(2, 1);
    Manager().DeleteAllLogicalResourcesByDevice(std::string());
    EXPECT_EQ(Manager().GetCurrentCameraCount(), 3u);
}

TEST_F(CameraGroupTest, CamerasWithoutElementsOfOnePluginCountAsOneDevice)
{
    auto a = NewGroup("A");
    StoreCamera(1, a->GetID(), 0, "chan-1", "plugin.marb");
    StoreCamera(2, a->GetID(), 1, "chan-2", "plugin.marb");
    StoreCamera(3, a->GetID(), 2, "chan-3", "plugin.other");
    Restart();

    CCameraGroup::CameraList partners;
    ASSERT_TRUE(Manager().FindCamerasOfSameDevice(partners, 1));
    ASSERT_EQ(partners.size(), 1u);
    EXPECT_EQ(partners[0]->GetID(), 2u);
    EXPECT_TRUE(Manager().FindCamerasOfSameDevice(partners, 99));
    EXPECT_TRUE(partners.empty());
}

}  // namespace camera_group_test
}  // namespace corvane::test
