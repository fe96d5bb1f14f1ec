#include "Dataloom/EncodeLogicModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/RegionLogicModel.h"
#include "RecordGroups.h"

namespace encode_logic_model_test {

using corvane::CameraStruct;
using corvane::IGroupManagerObserver;
using corvane::IGroupObserver;
using corvane::Device::DecodeDevice;
using corvane::Device::EncodeDevice;
using dataloom_test::CRecordGroups;

CameraStruct Camera(std::uint32_t id, const std::string& deviceGUID, std::int32_t channelNo, bool online,
                    const std::string& pluginID = "plugin.marb")
{
    CameraStruct camera;
    camera.CameraID = id;
    camera.CameraName = "Cam " + std::to_string(id);
    camera.DeviceGUID = deviceGUID;
    camera.DeviceCategory = EncodeDevice;
    camera.ChannelNo = channelNo;
    camera.Enable = true;
    camera.Online = online;
    camera.PluginID = pluginID;
    return camera;
}

Dataloom::LogicNodeParam Cameras(const QString& pluginID = QString())
{
    Dataloom::LogicNodeParam param;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    param.strPluginID = pluginID;
    return param;
}

// Camera 6 is channel 2 of NVR-1 too, offline and listed first; camera 8 of
// another plug-in.
CRecordGroups Site()
{
    return CRecordGroups{{
        {3, {Camera(5, "NVR-1", 1, true), Camera(6, "NVR-1", 2, false)}, {}},
        {1,
         {Camera(7, "NVR-2", 2, true), Camera(9, "NVR-1", 2, true), Camera(8, "NVR-1", 3, true, "plugin.other")},
         {}},
    }};
}

class EncodeLogicModelTest : public ::testing::Test
{
protected:
    CRecordGroups m_groups = Site();
};

corvane::RegionStruct Region(std::uint32_t id)
{
    corvane::RegionStruct region;
    region.RegionID = id;
    region.RegionName = "Zone " + std::to_string(id);
    return region;
}

IGroupObserver::Param GroupReport(IGroupObserver::Kind kind, std::uint32_t groupID, std::uint32_t nodeID)
{
    IGroupObserver::Param param;
    param.kind = kind;
    param.groupID = groupID;
    if (kind == IGroupObserver::kRegionAdded)
        param.nodeID = nodeID;
    else
        param.cameraID = nodeID;
    return param;
}

void TellManager(const CRecordGroups& groups, const IGroupManagerObserver::Param& param)
{
    ASSERT_NE(groups.m_pObserver, nullptr);
    groups.m_pObserver->UpdateGroupManagerState(param);
}

IGroupManagerObserver::Param GroupCreated(std::uint32_t groupID)
{
    IGroupManagerObserver::Param param;
    param.kind = IGroupManagerObserver::kGroupCreated;
    param.groupID = groupID;
    return param;
}

IGroupManagerObserver::Param Imported(std::vector<std::uint32_t> cameraIDs)
{
    IGroupManagerObserver::Param param;
    param.kind = IGroupManagerObserver::kImportFinished;
    param.cameraIDs = std::move(cameraIDs);
    return param;
}

// The rows under the group, in the model's order: "cam 5", "zone 30".
std::vector<std::string> RowsOf(const Dataloom::CLogicModel& model, std::uint32_t groupID)
{
    const QModelIndex group = model.FindGroupIndex(groupID);
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(group); ++row) {
        const QModelIndex child = model.index(row, 0, group);
        const bool camera = child.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::CameraNode;
        const int idRole = camera ? CorvaGUIToolkit::CameraIDRole : CorvaGUIToolkit::RegionIDRole;
        rows.push_back((camera ? "cam " : "zone ") + std::to_string(child.data(idRole).toUInt()));
    }
    return rows;
}

using Rows = std::vector<std::string>;

IGroupManagerObserver::Param StateChanged(std::uint32_t cameraID)
{
    IGroupManagerObserver::Param param;
    param.kind = IGroupManagerObserver::kCameraStateChanged;
    param.cameraIDs = {cameraID};
    return param;
}

// Whether the camera's row is greyed, and its tool tip.
std::pair<bool, std::string> LookOf(const Dataloom::CLogicModel& model, std::uint32_t cameraID)
{
    const QModelIndex row = model.GetCameraIndexByCameraID(cameraID);
    return {row.data(Qt::ForegroundRole).isValid(), row.data(Qt::ToolTipRole).toString().toStdString()};
}

struct ChannelCase
{
    const char* what;
    corvane::Device::DeviceCategory category;
    const char* deviceGUID;
    int channelNo;
    bool onlineOnly;
    std::optional<std::uint32_t> cameraID;
};

TEST_F(EncodeLogicModelTest, TheCameraOfADeviceChannelIsTheFirstRowOfIt)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    const ChannelCase cases[] = {
        {"channel 1 of NVR-1", EncodeDevice, "NVR-1", 1, false, 5},
        {"the first row of two", EncodeDevice, "NVR-1", 2, false, 6},
        {"the first online row", EncodeDevice, "NVR-1", 2, true, 9},
        {"another category", DecodeDevice, "NVR-1", 1, false, std::nullopt},
        {"another device", EncodeDevice, "NVR-3", 1, false, std::nullopt},
        {"a camera the model does not show", EncodeDevice, "NVR-1", 3, false, std::nullopt},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.FindCameraByDeviceGUIDChannelNo(c.category, c.deviceGUID, c.channelNo, c.onlineOnly),
                  c.cameraID ? m_groups.CameraStandIn(*c.cameraID) : nullptr);
    }
}

// Offline and disabled cameras are greyed, their state in the tool tip; each
// report of a camera's state brings its row in line with the camera's record.
TEST_F(EncodeLogicModelTest, CameraRowsShowTheStateTheirCamerasReport)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    EXPECT_EQ(LookOf(model, 6), std::make_pair(true, std::string("Cam 6 (Offline)"))) << "offline when listed";
    EXPECT_EQ(LookOf(model, 5), std::make_pair(false, std::string()));
    struct Step
    {
        const char* what;
        std::uint32_t cameraID;
        bool online;
        bool enabled;
        std::pair<bool, std::string> look;
    };
    const Step steps[] = {
        {"goes offline", 5, false, true, {true, "Cam 5 (Offline)"}},
        {"comes back", 5, true, true, {false, ""}},
        {"is disabled", 5, false, false, {true, "Cam 5 (Disabled)"}},
        {"an offline camera comes online", 6, true, true, {false, ""}},
    };
    for (const Step& step : steps) {
        m_groups.SetCameraState(step.cameraID, step.online, step.enabled);
        TellManager(m_groups, StateChanged(step.cameraID));
        QCoreApplication::processEvents();
        EXPECT_EQ(LookOf(model, step.cameraID), step.look) << step.what;
    }
    EXPECT_EQ(LookOf(model, 7), std::make_pair(false, std::string())) << "the others stay as they were";

    m_groups.SetCameraState(7, false, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(LookOf(model, 7), std::make_pair(false, std::string())) << "until the camera's state is reported";
}

TEST_F(EncodeLogicModelTest, TheModelKeepsOneCopyOfACameraWhileItsRowIsThere)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    corvane::ICamera* camera = model.FindCameraByCameraID(5);
    EXPECT_EQ(camera, m_groups.CameraStandIn(5));
    EXPECT_EQ(model.FindCameraByCameraID(5), camera);
    EXPECT_EQ(model.FindCameraByDeviceGUIDChannelNo(EncodeDevice, "NVR-1", 1, false), camera);
    EXPECT_EQ(model.FindCameraByCameraID(8), nullptr) << "the group manager has it, the model shows it not";
    EXPECT_EQ(model.FindCameraByCameraID(42), nullptr);
    EXPECT_TRUE(m_groups.m_givenBack.empty());

    ASSERT_NE(m_groups.m_pObserver, nullptr);
    corvane::IGroupManagerObserver::Param deleted;
    deleted.kind = corvane::IGroupManagerObserver::kGroupDeleted;
    deleted.groupID = 3;
    m_groups.m_pObserver->UpdateGroupManagerState(deleted);
    QCoreApplication::processEvents();

    EXPECT_EQ(model.FindCameraByCameraID(5), nullptr) << "its group's rows are gone";
    EXPECT_EQ(m_groups.m_givenBack, std::vector<const void*>{camera});
    EXPECT_EQ(m_groups.GroupCopyCount(), 1u) << "the model stopped listening to the group";
}

TEST_F(EncodeLogicModelTest, TheCopiesGoBackWithTheModel)
{
    {
        Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras());
        model.FindCameraByCameraID(7);
        model.FindCameraByCameraID(8);
    }
    EXPECT_EQ(m_groups.m_givenBack.size(), 2u);
    EXPECT_EQ(m_groups.m_pObserver, nullptr) << "the model stopped listening";
    EXPECT_EQ(m_groups.GroupCopyCount(), 0u);
}

// Device Management > Group > Import into a group made for it creates the
// cameras one by one, each reported to the group's observers only; a device
// import also reports its result to the group manager's.
TEST(CameraTreeFollowsTheGroupsTest, CamerasImportedIntoANewGroupAppear)
{
    struct Case
    {
        const char* what;
        bool groupRowFirst;
        bool deviceImport;
    };
    const Case cases[] = {
        {"imported into the group the operator made", true, false},
        {"imported before the model hears of the group", false, false},
        {"a device import into the group it made", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordGroups groups = Site();
        Dataloom::CEncodeLogicModel model(&groups, nullptr, Cameras("plugin.marb"));
        EXPECT_EQ(model.FindCameraByCameraID(20), nullptr);
        groups.AddGroup(4);
        TellManager(groups, GroupCreated(4));
        if (c.groupRowFirst) {
            QCoreApplication::processEvents();
            EXPECT_EQ(RowsOf(model, 4), Rows{});
        }
        for (std::uint32_t id : {20u, 21u}) {
            groups.AddCamera(4, Camera(id, "NVR-3", static_cast<int>(id), true));
            groups.TellGroup(GroupReport(IGroupObserver::kCameraAdded, 4, id));
        }
        if (c.deviceImport)
            TellManager(groups, Imported({20, 21}));
        QCoreApplication::processEvents();

        EXPECT_EQ(RowsOf(model, 4), (Rows{"cam 20", "cam 21"}));
        EXPECT_EQ(model.FindCameraByCameraID(20), groups.CameraStandIn(20));
        EXPECT_EQ(RowsOf(model, 3), (Rows{"cam 5", "cam 6"})) << "the other groups stay as they were";
    }
}

TEST_F(EncodeLogicModelTest, CamerasAddedToAGroupAppearOnceInTheGroupsOrder)
{
    // Camera 12 is in the group before the model reads it and reported after.
    m_groups.AddCamera(3, Camera(12, "NVR-3", 1, true), 1);
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    m_groups.AddCamera(3, Camera(15, "NVR-3", 2, true), 0);
    m_groups.AddCamera(1, Camera(14, "NVR-3", 3, true));
    m_groups.AddCamera(1, Camera(13, "NVR-3", 4, true, "plugin.other"));
    // Camera 14 is reported twice.
    const std::pair<std::uint32_t, std::uint32_t> added[] = {{3, 12}, {3, 15}, {1, 14}, {1, 14}, {1, 13}};
    for (const auto& [group, camera] : added)
        m_groups.TellGroup(GroupReport(IGroupObserver::kCameraAdded, group, camera));
    TellManager(m_groups, Imported({14, 13}));
    IGroupObserver::Param renamed;
    renamed.kind = IGroupObserver::kNameChanged;
    renamed.groupID = 1;
    renamed.name = "Lobby";
    m_groups.TellGroup(renamed);
    QCoreApplication::processEvents();

    EXPECT_EQ(RowsOf(model, 3), (Rows{"cam 15", "cam 5", "cam 12", "cam 6"}));
    EXPECT_EQ(RowsOf(model, 1), (Rows{"cam 7", "cam 9", "cam 14"})) << "camera 13 is of another plug-in";
    EXPECT_EQ(model.FindCameraByCameraID(13), nullptr);
    EXPECT_EQ(model.FindGroupIndex(1).data().toString(), QStringLiteral("Lobby"));
}

TEST_F(EncodeLogicModelTest, ADeletedCameraLeavesTheModel)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    corvane::ICamera* camera = model.FindCameraByCameraID(5);
    ASSERT_NE(camera, nullptr);

    m_groups.RemoveCamera(5);
    m_groups.TellGroup(GroupReport(IGroupObserver::kCameraRemoved, 3, 5));
    QCoreApplication::processEvents();

    EXPECT_EQ(RowsOf(model, 3), Rows{"cam 6"});
    EXPECT_EQ(model.FindCameraByCameraID(5), nullptr);
    EXPECT_EQ(m_groups.m_givenBack, std::vector<const void*>{camera}) << "its copy went back";
    EXPECT_EQ(model.FindCameraByDeviceGUIDChannelNo(EncodeDevice, "NVR-1", 1, false), nullptr);
}

// Each model hears every node the group gets and lists only its own kind.
TEST_F(EncodeLogicModelTest, ResourcesOfAKindTheModelDoesNotListStayOut)
{
    Dataloom::LogicNodeParam regions;
    regions.nodeKinds[Dataloom::LogicNodeParam::RegionSlot] = 1;
    Dataloom::CRegionLogicModel regionModel(&m_groups, nullptr, regions);
    Dataloom::CEncodeLogicModel cameraModel(&m_groups, nullptr, Cameras());

    m_groups.AddRegion(3, Region(30));
    m_groups.AddCamera(3, Camera(12, "NVR-3", 1, true));
    m_groups.TellGroup(GroupReport(IGroupObserver::kRegionAdded, 3, 30));
    m_groups.TellGroup(GroupReport(IGroupObserver::kCameraAdded, 3, 12));
    TellManager(m_groups, Imported({12}));
    QCoreApplication::processEvents();

    EXPECT_EQ(RowsOf(regionModel, 3), Rows{"zone 30"});
    EXPECT_EQ(RowsOf(cameraModel, 3), (Rows{"cam 5", "cam 6", "cam 12"}));
}

// The notify loop reports from a thread of its own. Nothing but the queued
// calls orders it with the model's thread until both are done, so that the
// model reading what the other thread made would be seen as a race.
TEST_F(EncodeLogicModelTest, ChangesReportedOnTheNotifyThreadReachTheModelInOrder)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    m_groups.AddCamera(3, Camera(12, "NVR-3", 1, true));
    std::vector<QString> names;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& changed) {
        if (changed == model.FindGroupIndex(1))
            names.push_back(changed.data().toString());
    });
    // Longer than a string keeps in place, so each name is a block of its own.
    const auto name = [](int n) { return "Lobby, east wing, entrance " + std::to_string(n); };
    constexpr int kRenames = 40;
    std::thread notifyLoop([&] {
        m_groups.TellGroup(GroupReport(IGroupObserver::kCameraAdded, 3, 12));
        for (int n = 1; n <= kRenames; ++n) {
            IGroupObserver::Param renamed;
            renamed.kind = IGroupObserver::kNameChanged;
            renamed.groupID = 1;
            renamed.name = name(n);
            m_groups.TellGroup(renamed);
        }
    });
    // Taken straight from the queue: the event loop's wake-up file would
    // order the threads for ThreadSanitizer.
    const QString last = QString::fromStdString(name(kRenames));
    while (names.empty() || names.back() != last)
        QCoreApplication::sendPostedEvents();
    notifyLoop.join();
    QCoreApplication::processEvents();

    std::vector<QString> expected;
    for (int n = 1; n <= kRenames; ++n)
        expected.push_back(QString::fromStdString(name(n)));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(RowsOf(model, 3), (Rows{"cam 5", "cam 6", "cam 12"}));
}

}  // namespace encode_logic_model_test

namespace encode_logic_model_test {

// The frequent-person details list every camera of the tree, once each.
TEST_F(EncodeLogicModelTest, AllCamerasAreListedGroupByGroupOnce)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    std::vector<corvane::ICamera*> cameras{nullptr};
    ASSERT_TRUE(model.GetAllCameras(cameras));
    QVector<unsigned int> groups;
    model.GetAllAreaIDs(groups);
    ASSERT_EQ(groups.size(), 2);
    std::vector<std::uint32_t> expected = {5, 6, 7, 9};
    if (groups[0] != 3)
        expected = {7, 9, 5, 6};
    std::vector<corvane::ICamera*> kept;
    for (std::uint32_t id : expected)
        kept.push_back(m_groups.CameraStandIn(id));
    EXPECT_EQ(cameras, kept) << "the model's copies, camera 8 of another plug-in left out";
    EXPECT_EQ(cameras[0], model.FindCameraByCameraID(expected[0]));

    CRecordGroups none{{}};
    Dataloom::CEncodeLogicModel empty(&none, nullptr, Cameras());
    EXPECT_FALSE(empty.GetAllCameras(cameras));
    EXPECT_TRUE(cameras.empty());
}

}  // namespace encode_logic_model_test

namespace encode_logic_model_test {

// Enough groups for the tree to be built by several threads: each group still
// holds its own rows in its own order, in the manager's order of groups.
TEST(ManyGroupsTreeTest, EachGroupHoldsItsOwnRowsInOrderAndTheGroupsKeepTheirs)
{
    constexpr std::uint32_t kGroups = 200;
    constexpr std::uint32_t kCamerasPerGroup = 7;
    std::vector<CRecordGroups::Group> site;
    std::vector<Rows> expected;
    for (std::uint32_t group = 0; group < kGroups; ++group) {
        const std::uint32_t groupID = kGroups - group;  // the manager's order, not the IDs'
        site.push_back({groupID, {}, {}});
        expected.emplace_back();
        for (std::uint32_t n = 0; n < kCamerasPerGroup; ++n) {
            const std::uint32_t id = 1000 * groupID + n;
            const bool other = n % 3 == 2;
            site.back().cameras.push_back(Camera(id, "NVR-" + std::to_string(groupID), int(n), n % 2 == 0,
                                                 other ? "plugin.other" : "plugin.marb"));
            if (!other)
                expected.back().push_back("cam " + std::to_string(id));
        }
    }
    CRecordGroups groups{site};
    Dataloom::CEncodeLogicModel model(&groups, nullptr, Cameras("plugin.marb"));

    ASSERT_EQ(model.rowCount(), int(kGroups));
    for (std::uint32_t group = 0; group < kGroups; ++group) {
        const std::uint32_t groupID = kGroups - group;
        SCOPED_TRACE(groupID);
        EXPECT_EQ(model.FindGroupIndex(groupID).row(), int(group));
        EXPECT_EQ(RowsOf(model, groupID), expected[group]);
        EXPECT_EQ(LookOf(model, 1000 * groupID + 1).second, "Cam " + std::to_string(1000 * groupID + 1) + " (Offline)");
        EXPECT_FALSE(LookOf(model, 1000 * groupID).first);
    }
}

}  // namespace encode_logic_model_test
