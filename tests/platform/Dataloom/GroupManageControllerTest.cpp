#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>

#include "Avlink/PlayLocalFile.h"
#include "ClientControllerSite.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/SiteEvent.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Livecore/Livecore.h"
#include "NuvexSDK/NuvexSDK.h"
#include "RecordGroups.h"
#include "Rewindcore/Rewindcore.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/AlarmInputStruct.h"
#include "logical/PublicInterface/ChannelControllerStruct.h"
#include "logical/PublicInterface/DoorStruct.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/RegionStruct.h"

namespace group_manage_controller_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using client_controller_site::Right;
using corvane::Permission;
using Log = corvane::LocalLog::ElementType;

corvane::CameraStruct Gate()
{
    corvane::CameraStruct camera;
    camera.CameraID = 9;
    camera.CameraName = "Gate";
    camera.DeviceName = "NVR";
    camera.DeviceCategory = corvane::Device::EncodeDevice;
    camera.GroupName = "Yard";
    return camera;
}

template <class Record>
Record Node(const std::string& name, std::uint32_t id)
{
    Record record;
    record.DeviceName = "Panel";
    record.DeviceCategory = corvane::Device::EncodeDevice;
    record.GroupName = "Yard";
    record.ID = id;
    record.Name = name;
    return record;
}

// An operator whose device rights are kept, as the accounts keep them, under
// the plug-in ID and the device GUID.
class CDeviceRightHolder : public COperator
{
public:
    bool VerifyCurrentUserPermission(Right type, std::int32_t iParam, std::int32_t reserved, const std::string& sParam,
                                     const std::string& deviceGUID) const override
    {
        COperator::VerifyCurrentUserPermission(type, iParam, reserved, sParam, deviceGUID);
        return type == Permission::DeviceParamConfig && iParam == -1 && sParam == "MarbDevicePlugin" &&
               deviceGUID == "NVR-1";
    }
};

class GroupManageControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { m_controller.InitController(&m_system, &m_localData, nullptr, nullptr); }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    CPublicClientController m_controller;
};

TEST_F(GroupManageControllerTest, EachManageLogWriterRecordsItsTypeAndNamesItsObject)
{
    corvane::AlarmInputStruct input;
    input.DeviceName = "Panel";
    input.GroupName = "Yard";
    input.AlarmInputID = 21;
    input.AlarmInputName = "Contact";
    corvane::RegionStruct region;
    region.DeviceName = "Panel";
    region.GroupName = "Yard";
    region.RegionID = 22;
    region.RegionName = "Perimeter";

    struct Case
    {
        const char* what;
        std::function<bool(CPublicClientController&)> write;
        std::int32_t type;
        std::string element;
        std::int32_t elementType;
        std::string device;
    };
    const Case cases[] = {
        {"group created", [](auto& c) { return c.WriteGroupManageLog(100, "Yard"); }, 100, "Yard", Log::Group, ""},
        {"camera added", [](auto& c) { return c.WriteEncodeCameraManageLog(103, Gate()); }, 103, "Gate", Log::Camera,
         "NVR"},
        {"alarm input renamed", [&](auto& c) { return c.WriteAlarmInputManageLog(104, input); }, 104, "Contact",
         Log::AlarmInput, "Panel"},
        {"region removed", [&](auto& c) { return c.WriteRegionManageLog(105, region); }, 105, "Perimeter", Log::Zone,
         "Panel"},
        {"door added", [](auto& c) { return c.WriteDoorManageLog(103, Node<corvane::DoorStruct>("Front", 23)); }, 103,
         "Front", Log::AcsDoor, "Panel"},
        {"channel controller added",
         [](auto& c) {
             return c.WriteChannelControllerManageLog(103, Node<corvane::ChannelControllerStruct>("Barrier", 24));
         },
         103, "Barrier", Log::ChannelController, "Panel"},
        {"stream media server modified", [](auto& c) { return c.WriteStreamMediaServerManageLog(9, "SMS East"); }, 9,
         "SMS East", Log::NoElement, "SMS East"},
        {"record schedule set", [](auto& c) { return c.WriteRecordConfigLog(Gate()); }, 601, "Gate", Log::Camera,
         "NVR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.operations.clear();
        ASSERT_TRUE(c.write(m_controller));
        ASSERT_EQ(m_log.operations.size(), 1u);
        const corvane::OperationLogStruct& entry = m_log.operations[0];
        EXPECT_EQ(entry.LogType, c.type);
        EXPECT_EQ(entry.ElementName, c.element);
        EXPECT_EQ(entry.ElementType, c.elementType);
        EXPECT_EQ(entry.DeviceName, c.device);
        EXPECT_EQ(entry.UserName, "operator");
    }
    EXPECT_EQ(m_log.operations[0].DeviceCategory, corvane::Device::EncodeDevice);

    m_operator.loggedIn = false;
    m_log.operations.clear();
    EXPECT_FALSE(m_controller.WriteRecordConfigLog(Gate())) << "nobody to write it for";
    EXPECT_TRUE(m_log.operations.empty());
}

TEST_F(GroupManageControllerTest, TheRightsOfThesePagesAreAskedByTheirOwnNumbers)
{
    struct Case
    {
        UserPermission::Type asked;
        Permission::Type held;
    };
    const Case cases[] = {
        {UserPermission::GroupManage, Permission::GroupManage},
        {UserPermission::SMSManage, Permission::SMSManage},
        {UserPermission::RecordSchedule, Permission::RecordSchedule},
        {UserPermission::DeviceManage, Permission::DeviceManage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        m_operator.granted = {c.held};
        m_operator.asked.clear();
        EXPECT_TRUE(m_controller.CheckOtherOperRight(c.asked));
        m_operator.granted.clear();
        EXPECT_FALSE(m_controller.CheckOtherOperRight(c.asked, nullptr, Dataloom::NoPrivilegeSilent));
        ASSERT_EQ(m_operator.asked.size(), 2u);
        EXPECT_EQ(m_operator.asked[0].right, c.held);
        EXPECT_EQ(m_operator.asked[0].iParam, -1);
    }
}

TEST(DeviceRightTest, ADeviceNamedByItsGUIDAloneIsCheckedUnderTheMakerPlugin)
{
    CDeviceRightHolder holder;
    COperatorSystem system{holder};
    CPublicClientController controller;
    controller.InitController(&system, nullptr, nullptr, nullptr);
    EXPECT_TRUE(controller.CheckServerOperRight(UserPermission::DeviceParamConfig, "MarbDevicePlugin", "NVR-1",
                                                corvane::Device::EncodeDevice, "NVR"));
    EXPECT_FALSE(controller.CheckServerOperRight(UserPermission::DeviceParamConfig, "", "NVR-1",
                                                 corvane::Device::UnknownCategory, "NVR"))
        << "no maker-device manager to name the plug-in";

    simsite::CSite site;
    DevicePlugins::CMarbDeviceManager marb(site);
    controller.InitAlarmListener(&marb, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(controller.CheckServerOperRight(UserPermission::DeviceParamConfig, "", "NVR-1",
                                                corvane::Device::UnknownCategory, "NVR"));
    EXPECT_FALSE(controller.CheckServerOperRight(UserPermission::DeviceParamConfig, "", "NVR-2",
                                                 corvane::Device::UnknownCategory, "NVR 2"));
    EXPECT_FALSE(controller.CheckServerOperRight(UserPermission::DeviceParamConfig, "OtherPlugin", "NVR-1",
                                                 corvane::Device::UnknownCategory, "NVR"))
        << "a plug-in that is named is kept";
    controller.UninitAlarmListener();
}

TEST(ErrorTextTest, TheCodesTheStandInsRaiseReadAsWords)
{
    CPublicClientController controller;
    const std::uint32_t sdkCodes[] = {NVX_ERR_PARAMETER,        NVX_ERR_UNKNOWN_LOGIN, NVX_ERR_UNKNOWN_HANDLE,
                                      NVX_ERR_PASSWORD,         NVX_ERR_NOT_CONNECTED, NVX_ERR_NOT_RESOLVED,
                                      NVX_ERR_BUFFER_TOO_SMALL, NVX_ERR_TIMEOUT,       NVX_ERR_NOT_SUPPORT,
                                      NVX_ERR_CHANNEL_LIMIT};
    for (const std::uint32_t code : sdkCodes) {
        const QString text = controller.GetErrorInfoByCode(Foundry::Error::kSourceNetSDK, std::int32_t(code));
        EXPECT_FALSE(text.startsWith("Device error")) << code << ": " << text.toStdString();
    }
    EXPECT_EQ(controller.GetErrorInfoByCode(1, 86), "The storage server has no free channel left.");
    EXPECT_EQ(controller.GetErrorInfoByCode(1, 13), "The device did not answer in time.");
    // The playback, live-view and local-file libraries report under the same module.
    const struct
    {
        std::int32_t first;
        std::int32_t last;
    } libraryCodes[] = {{Rewindcore::kErrorNotEnabled, Rewindcore::kErrorBadArgument},
                        {Livecore::kErrorNotPreviewing, Livecore::kErrorBadArgument},
                        {Avlink::kErrorFileOpen, Avlink::kErrorFileWrite}};
    for (const auto& range : libraryCodes) {
        for (std::int32_t code = range.first; code <= range.last; ++code) {
            const QString text = controller.GetErrorInfoByCode(Livecore::kErrorModuleSDK, code);
            EXPECT_FALSE(text.startsWith("Device error")) << code << ": " << text.toStdString();
        }
    }
    EXPECT_EQ(controller.GetErrorInfoByCode(Livecore::kErrorModuleSDK, Livecore::kErrorChannelOffline),
              "The camera is offline or disabled.");

    struct Case
    {
        std::int32_t code;
        const char* text;
    };
    const Case clientCodes[] = {
        {210, "The group name already exists."},  {211, "The group does not exist."},
        {212, "This group has maximum cameras."}, {200, "The number of groups reaches the limit."},
        {4711, "Client error (4711)."},
    };
    for (const Case& c : clientCodes) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceClient, c.code});
        EXPECT_EQ(controller.GetErrorInfo(), c.text);
    }
    Foundry::Error::SetLastError({});
}

// The group manager's import reports, as the logic model hands them on.
class SiteEventTest : public ::testing::Test
{
protected:
    static corvane::IGroupManagerObserver::Param Report(std::int32_t kind)
    {
        corvane::IGroupManagerObserver::Param report;
        report.kind = kind;
        report.deviceGUID = "NVR-1";
        report.createdGroupName = "NVR";
        report.cameraIDs = {31, 32};
        corvane::AbstractChannelStruct failed;
        failed.ChannelName = "Spare";
        report.failedChannels = {failed};
        return report;
    }

    dataloom_test::CRecordGroups m_groups{{}};
};

TEST_F(SiteEventTest, ImportReportsBecomeSiteEventsWithTheirStateAndCodes)
{
    using Observer = corvane::IGroupManagerObserver;
    Dataloom::LogicNodeParam param;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    Dataloom::CLogicModel model(&m_groups, nullptr, param);
    QSignalSpy events(&model, &Dataloom::CLogicModel::SignalSiteEvent);
    std::vector<Dataloom::CSiteEvent> seen;
    QObject::connect(&model, &Dataloom::CLogicModel::SignalSiteEvent,
                     [&](const Dataloom::CSiteEvent& event) { seen.push_back(event); });
    ASSERT_NE(m_groups.m_pObserver, nullptr);

    Observer::Param created;
    created.kind = Observer::kGroupCreated;
    m_groups.m_pObserver->UpdateGroupManagerState(created);
    Observer::Param finished = Report(Observer::kImportFinished);
    m_groups.m_pObserver->UpdateGroupManagerState(finished);
    Observer::Param failed = Report(Observer::kImportFailed);
    failed.error = {Foundry::Error::kSourceClient, 212};
    m_groups.m_pObserver->UpdateGroupManagerState(failed);
    Observer::Param account = Report(Observer::kAccountImportFailed);
    account.cameraIDs.clear();
    m_groups.m_pObserver->UpdateGroupManagerState(account);
    QCoreApplication::processEvents();

    ASSERT_EQ(seen.size(), 3u) << "a created group is no import";
    EXPECT_EQ(seen[0].GetStateType(), Dataloom::CSiteEvent::kDeviceImported);
    EXPECT_EQ(seen[0].GetCreateAreaName(), "NVR");
    EXPECT_EQ(seen[0].GetImportedCameras(), (std::vector<std::uint32_t>{31, 32}));
    EXPECT_TRUE(seen[0].HasImportedResources());
    std::int32_t first = -1;
    std::int32_t second = -1;
    seen[0].GetErrorCode(first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);

    EXPECT_EQ(seen[1].GetStateType(), Dataloom::CSiteEvent::kImportFailed);
    seen[1].GetErrorCode(first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 212);
    ASSERT_EQ(seen[1].GetFailedImportCameras().size(), 1u);
    EXPECT_EQ(seen[1].GetFailedImportCameras()[0].ChannelName, "Spare");

    EXPECT_EQ(seen[2].GetStateType(), Dataloom::CSiteEvent::kImportFailed);
    EXPECT_FALSE(seen[2].HasImportedResources());
    seen[2].GetErrorCode(first, second);
    EXPECT_EQ(second, 0) << "a failure without a recorded code is still a failure event";
    EXPECT_EQ(events.count(), 3);
}

TEST(ImportProcessTest, EachStepOfTheDefaultLinkageIsTold)
{
    CPublicClientController controller;
    QSignalSpy steps(&controller, &CPublicClientController::SignalImportProcess);
    controller.SetImportProcess(1);
    controller.SetImportProcess(2);
    controller.SetImportProcess(0);
    ASSERT_EQ(steps.count(), 3);
    EXPECT_EQ(steps.at(1).at(0).toInt(), 2);
    EXPECT_EQ(controller.GetImportProcess(), 0);
}

}  // namespace group_manage_controller_test
