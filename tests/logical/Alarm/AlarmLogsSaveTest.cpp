#include "logical/Alarm/AlarmLogsSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Entity/SiteTreeTest.h"
#include "Entity/TestNode.h"
#include "Local/LocalLogTestBase.h"
#include "libFoundry/Encrypt.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/DeviceInfoAlarmDetails.h"
#include "logical/Alarm/DeviceInfoPulse.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/RegionNode.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "support/FewPasswordRounds.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_logs_save_test {

constexpr std::uint32_t kNoPulse = 0xFFFFFFFF;
constexpr std::uint32_t kNone = IAlarm::kNoneID;
constexpr const char* kStoragePlugin = "plugin.test";
const auto kMotion = static_cast<Alarm::AlarmType>(3);

CLocalDataManager* LocalData()
{
    return Foundry::CSingleton<CLocalDataManager>::Instance();
}

CUserConfig* Users()
{
    return Foundry::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

std::string UrlOfRow(std::int32_t id)
{
    return LocalText("SELECT PictureUrl FROM AlarmLog WHERE ID = ?", {id});
}

// An alarm as the concrete classes present it to listeners: its object, an
// optional pulse and optional device-information details.
class CLoggedAlarm : public CBaseAlarm
{
public:
    CLoggedAlarm(ObjectType objectType, const std::string& objectGUID, std::time_t occurred,
                 const std::string& pluginID = DevicePlugins::CMarbDeviceManager::kPluginID)
        : CBaseAlarm(kMotion, "REC-1", "Lobby Recorder", Device::EncodeDevice, pluginID, occurred),
          m_enumObjectType(objectType), m_strObjectGUID(objectGUID)
    {
    }

    ObjectType GetObjectType() const override { return m_enumObjectType; }
    std::uint32_t GetObjectID() const override { return m_nObjectID; }
    std::string GetObjectGUID() const override { return m_strObjectGUID; }
    std::string GetObjectName() const override { return m_strObjectName; }
    const IAlarmPulse* GetLastAlarmPulse() const override { return m_pulse.get(); }
    const IAlarmDetails* GetAlarmDetails() const override { return m_details.get(); }

    CLoggedAlarm& Numbered(std::uint32_t alarmID)
    {
        SetAlarmID(alarmID);
        return *this;
    }
    CLoggedAlarm& Object(std::uint32_t id, const std::string& name)
    {
        m_nObjectID = id;
        m_strObjectName = name;
        return *this;
    }
    CLoggedAlarm& Pulse(std::uint32_t pulseNo, std::time_t triggered)
    {
        m_pulse = std::make_unique<CDeviceInfoPulse>(triggered, "pulse");
        m_pulse->SetPulseNo(pulseNo);
        return *this;
    }
    // Device-information details naming a channel and a zone (empty: none).
    CLoggedAlarm& Details(const std::string& channelGUID, const std::string& regionGUID)
    {
        m_details = std::make_unique<CDeviceInfoAlarmDetails>("details", 1, regionGUID, channelGUID, "1130", kNone,
                                                              kNone, "", kNone);
        return *this;
    }

private:
    ObjectType m_enumObjectType;
    std::uint32_t m_nObjectID = kNone;
    std::string m_strObjectGUID;
    std::string m_strObjectName;
    std::unique_ptr<CDeviceInfoPulse> m_pulse;
    std::unique_ptr<CDeviceInfoAlarmDetails> m_details;
};

// A channel that records to a storage server, of a plug-in that takes its
// copies back and deletes them.
class CRecordedChannel : public CTestChannel
{
public:
    CRecordedChannel(std::string guid, std::string storageServerGUID)
        : m_strGUID(std::move(guid)), m_strStorageServerGUID(std::move(storageServerGUID))
    {
    }
    std::string GetChannelGUID() const override { return m_strGUID; }
    std::string GetChannelName() const override { return "Recorded " + m_strGUID; }
    std::string GetStorageServerGUID() const override { return m_strStorageServerGUID; }

private:
    std::string m_strGUID;
    std::string m_strStorageServerGUID;
};

class CRecordedChannelManager : public IAbstractTransportThirdPartyDeviceManager
{
public:
    int GetManagerType() const override { return DeviceManager::TransportThirdPartyDevice; }
    std::string GetPluginID() const override { return kStoragePlugin; }
    bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>&, unsigned int) override { return false; }
    bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) override
    {
        delete channel;
        return true;
    }
};

// What a row says of its element.
struct Element
{
    std::int32_t type;
    std::int32_t id;
    std::string name;
    std::string groupName;
    std::string storageServerGUID;

    bool operator==(const Element& other) const
    {
        return type == other.type && id == other.id && name == other.name && groupName == other.groupName &&
               storageServerGUID == other.storageServerGUID;
    }
};

std::ostream& operator<<(std::ostream& out, const Element& e)
{
    return out << "{" << e.type << ", " << e.id << ", \"" << e.name << "\", \"" << e.groupName << "\", \""
               << e.storageServerGUID << "\"}";
}

Element ElementOf(const AlarmLogStruct& row)
{
    return {row.ElementType, row.ElementID, row.ElementName, row.GroupName, row.StorageServerGUID};
}

// The groups over a simulated site, the logged-in operator and the local log.
//
//   "Lobby":  camera of REC-1's channel CH-1, camera of the recorded channel
//             REC-9 (storage server SS-9), alarm input AI-1, zone ZONE-1;
//   "Yard":   camera of CH-2;
//   "Office": the camera of cloud channel 77.
//
// The access controller ACS-1 (device 31) has door 2 "Main door", alarm
// input 3 "Exit button" and zone 4 "Lobby area"; none of them is in a group.
class AlarmLogsSaveTest : public SiteTreeTest
{
protected:
    void SetUp() override
    {
        SiteTreeTest::SetUp();
        m_previousAES = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        corvane::details::tmNextClearDay = std::numeric_limits<std::int64_t>::max();
        Registry().SetIAbstractTransportThirdPartyDeviceManager(&m_recorded);
        BuildSite();
        BuildGroups();
        Foundry::CSingleton<CSystemManager>::Instance()->InitManager();
        ASSERT_TRUE(Users()->CreateUser("operator", CUserConfig::PasswordDigest("pw"), UserRole::SuperUser));
        ASSERT_TRUE(Users()->UserLogin("operator", CUserConfig::PasswordDigest("pw")));
        std::string name;
        UserRole::Type role = UserRole::Operator;
        ASSERT_TRUE(Users()->GetCurrenUserInfo(m_nUserID, name, role));
        LocalData()->InitManager();
    }

    void TearDown() override
    {
        LocalData()->UninitManager();
        LogLoop().Stop();
        CLogIDCacheManager::Instance()->ClearCache();
        Users()->UserLogout();
        Foundry::CSingleton<CSystemManager>::Instance()->UninitManager();
        SiteTreeTest::TearDown();
        Foundry::Encrypt::SetAESParams(m_previousAES);
    }

    void BuildSite()
    {
        simsite::DeviceInfo recorder = Recorder("REC-1", "Lobby Recorder", 0);
        recorder.channels = {{"CH-1", 1, "Front door"}, {"CH-2", 2, "Yard gate"}, {"CH-3", 3, "Back door"}};
        recorder.alarmInputs = {{"AI-1", 1, "Gate contact"}, {"AI-2", 2, "Window contact"}};
        ASSERT_TRUE(m_site.AddDevice(recorder));

        simsite::DeviceInfo host;
        host.guid = "AH-1";
        host.name = "Alarm host";
        host.category = Device::AlarmHost;
        host.zones = {{"ZONE-1", 1, "Hall"}};
        ASSERT_TRUE(m_site.AddDevice(host));

        simsite::DeviceInfo acs;
        acs.guid = "ACS-1";
        acs.name = "Entrance controller";
        acs.id = 31;
        acs.category = Device::AccessControlDevice;
        acs.doors = {{"DOOR-1", 2, "Main door"}};
        acs.alarmInputs = {{"ACS-AI-1", 3, "Exit button"}};
        acs.zones = {{"ACS-ZONE-1", 4, "Lobby area"}};
        ASSERT_TRUE(m_site.AddDevice(acs));

        ASSERT_TRUE(m_site.AddCloudAccount({2, "Office", "office.user", 9000000001}));
        simsite::DeviceInfo cloud;
        cloud.family = simsite::DeviceFamily::Cloud;
        cloud.id = 41;
        cloud.accountID = 2;
        cloud.name = "Cloud 41";
        simsite::ElementInfo roof{"", 1, "Roof"};
        roof.id = 77;
        cloud.channels = {roof};
        ASSERT_TRUE(m_site.AddDevice(cloud));
    }

    void BuildGroups()
    {
        m_lobby = NewGroup("Lobby");
        auto yard = NewGroup("Yard");
        ASSERT_TRUE(m_lobby && yard);
        m_front = m_lobby->CreateCamera(m_marb.CreateAbstractChannelCopy("CH-1"), CGroupManager::kEnd);
        m_recordedCamera = m_lobby->CreateCamera(new CRecordedChannel("REC-9", "SS-9"), CGroupManager::kEnd);
        m_yard = yard->CreateCamera(m_marb.CreateAbstractChannelCopy("CH-2"), CGroupManager::kEnd);
        m_input =
            Manager().CreateAlarmInput(m_marb.FindAlarmInputByGUID("AI-1"), m_lobby->GetID(), CGroupManager::kEnd);
        m_zone = Manager().CreateRegion(m_marb.FindRegionByGUID("ZONE-1"), m_lobby->GetID(), CGroupManager::kEnd);
        ASSERT_TRUE(m_front && m_recordedCamera && m_yard && m_input && m_zone);
        ASSERT_TRUE(Manager().ImportSkyletAccount2Group(2, kSkylet));
        Flush();
        CGroupManager::GroupPtr office;
        ASSERT_TRUE(Manager().FindGroupAndCameraByIChannelID(office, m_cloud, 77, kSkylet));
    }

    // The rows written so far, in the order of their IDs; the log loop has
    // run every queued write when this returns.
    std::vector<AlarmLogStruct> Rows()
    {
        WaitForLoop(LogLoop());
        std::vector<AlarmLogStruct> rows;
        AlarmLogSession::Query(rows, 0, std::numeric_limits<std::int32_t>::max(), {m_nUserID, kNoPulse}, 1000);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
        return rows;
    }

    // The one row an alarm wrote, or none.
    std::optional<AlarmLogStruct> OnlyRow()
    {
        std::vector<AlarmLogStruct> rows = Rows();
        EXPECT_LE(rows.size(), 1u);
        return rows.empty() ? std::nullopt : std::optional<AlarmLogStruct>(rows.front());
    }

    void ClearRows()
    {
        WaitForLoop(LogLoop());
        LocalDB().Execute("DELETE FROM AlarmLog", {});
    }

    Element CameraElement(const CGroupManager::CameraPtr& camera, const std::string& storageServerGUID) const
    {
        return {LocalLog::Camera, std::int32_t(camera->GetID()), camera->GetCameraName(), camera->GetGroupName(),
                storageServerGUID};
    }

    const std::time_t m_tNow = std::time(nullptr);
    CRecordedChannelManager m_recorded;
    Foundry::Encrypt::AESParams m_previousAES;
    CFewPasswordRounds m_passwordRounds;
    std::uint32_t m_nUserID = 0;
    CGroupManager::GroupPtr m_lobby;
    CGroupManager::CameraPtr m_front;
    CGroupManager::CameraPtr m_recordedCamera;
    CGroupManager::CameraPtr m_yard;
    CGroupManager::CameraPtr m_cloud;
    CGroupManager::AlarmInputPtr m_input;
    CGroupManager::RegionPtr m_zone;
    CAlarmLogsSave m_listener;
};

TEST_F(AlarmLogsSaveTest, EveryAlarmIsWanted)
{
    for (std::uint32_t id : {0u, 1u, 4096u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(m_listener.FilterAlarmType(static_cast<Alarm::AlarmType>(id)));
        EXPECT_FALSE(m_listener.FilterDevice(id, "marb"));
        EXPECT_FALSE(m_listener.FilterChannel(id));
        EXPECT_FALSE(m_listener.FilterAlarmInput(id));
    }
}

TEST_F(AlarmLogsSaveTest, AChannelAlarmBeginsWithOneCompleteRow)
{
    CLoggedAlarm alarm(IAlarm::ObjectChannel, "CH-1", m_tNow - 30);
    alarm.Numbered(12).SetCameraID(m_recordedCamera->GetID());
    alarm.SetRelatedHDDNames("HDD2 HDD5");
    const std::int32_t before = corvane::details::idAlarmLogMax;

    m_listener.BeginAlarm(&alarm);

    const std::optional<AlarmLogStruct> row = OnlyRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ID, before + 1) << "a new ID of the local log";
    EXPECT_EQ(row->LogType, 3);
    EXPECT_EQ(row->OccurTime, m_tNow - 30);
    EXPECT_EQ(row->DeviceName, "Lobby Recorder");
    EXPECT_EQ(row->DeviceGUID, "REC-1");
    EXPECT_EQ(row->DeviceCategory, Device::EncodeDevice);
    EXPECT_EQ(ElementOf(*row), CameraElement(m_front, "SS-9"))
        << "the camera bound to the channel, the storage server of the camera the alarm links to";
    EXPECT_EQ(row->UserName, "operator");
    EXPECT_EQ(row->UserID, std::int32_t(m_nUserID));
    EXPECT_EQ(row->RelatedChannelNames, m_recordedCamera->GetCameraName());
    EXPECT_EQ(row->RelatedHDDNames, "HDD2 HDD5");
    EXPECT_EQ(row->AlarmID, 12);
    EXPECT_EQ(row->StorageServerID, -1);
    EXPECT_EQ(row->PulseNo, -1);
    EXPECT_EQ(row->Comment, "");
    EXPECT_EQ(row->PictureUrl, "");
    EXPECT_EQ(row->DetailInfo, "");
    CLogIDCacheManager::ID cached = 0;
    EXPECT_TRUE(CLogIDCacheManager::Instance()->GetLogID(cached, {12, kNoPulse}));
    EXPECT_EQ(std::int32_t(cached), row->ID);
}

struct ElementCase
{
    const char* what;
    IAlarm::ObjectType objectType;
    const char* objectGUID;
    std::uint32_t objectID;
    const char* pluginID;
    // The row's element, or none when no row is to be written.
    std::function<std::optional<Element>()> expected;
};

TEST_F(AlarmLogsSaveTest, TheRowOfABeginNamesItsElementByObjectType)
{
    const char* const marb = DevicePlugins::CMarbDeviceManager::kPluginID;
    const auto none = [] { return std::optional<Element>(); };
    const ElementCase cases[] = {
        {"channel", IAlarm::ObjectChannel, "CH-2", kNone, marb,
         [&] { return std::optional(CameraElement(m_yard, "SS-9")); }},
        {"channel with URL pictures", IAlarm::ObjectChannelUrl, "CH-1", kNone, marb,
         [&] { return std::optional(CameraElement(m_front, "SS-9")); }},
        {"channel in no group", IAlarm::ObjectChannel, "CH-3", kNone, marb, none},
        {"channel of another plug-in", IAlarm::ObjectChannel, "CH-1", kNone, kStoragePlugin, none},
        {"alarm input", IAlarm::ObjectAlarmInput, "AI-1", kNone, marb,
         [&] {
             return std::optional(Element{LocalLog::AlarmInput, std::int32_t(m_input->GetID()),
                                          m_input->GetAlarmInputName(), "Lobby", "SS-9"});
         }},
        {"alarm input in no group", IAlarm::ObjectAlarmInput, "AI-2", kNone, marb, none},
        {"sub-board", IAlarm::ObjectSubBoard, "", 4, marb,
         [] {
             return std::optional(Element{20, 4, "Board 4", "", ""});
         }},
        {"fan", IAlarm::ObjectFan, "", 2, marb,
         [] {
             return std::optional(Element{21, 2, "Board 4", "", ""});
         }},
        {"sub-system", IAlarm::ObjectSubSystem, "", 5, marb,
         [] {
             return std::optional(Element{22, 5, "Board 4", "", ""});
         }},
        {"optical", IAlarm::ObjectType(7), "", 6, marb,
         [] {
             return std::optional(Element{23, 6, "Board 4", "", ""});
         }},
        {"panel device", IAlarm::ObjectFerrantDevice, "", 12, marb,
         [] {
             return std::optional(Element{55, -1, "", "", "SS-9"});
         }},
        {"panel zone", IAlarm::ObjectFerrantZone, "", 5, marb,
         [] {
             return std::optional(Element{56, -1, "", "", "SS-9"});
         }},
        {"whole device", IAlarm::ObjectNone, "", kNone, marb,
         [] {
             return std::optional(Element{-1, -1, "", "", ""});
         }},
        {"device information", IAlarm::ObjectDeviceInfo, "", kNone, marb,
         [] {
             return std::optional(Element{-1, -1, "", "", ""});
         }},
        {"cloud channel", IAlarm::ObjectSkyletChannel, "", 77, kSkylet,
         [] {
             return std::optional(Element{-1, -1, "", "", ""});
         }},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLoggedAlarm alarm(c.objectType, c.objectGUID, m_tNow, c.pluginID);
        alarm.Numbered(1).Object(c.objectID, "Board 4").SetCameraID(m_recordedCamera->GetID());
        m_listener.BeginAlarm(&alarm);
        const std::optional<AlarmLogStruct> row = OnlyRow();
        const std::optional<Element> expected = c.expected();
        ASSERT_EQ(row.has_value(), expected.has_value());
        if (row) {
            EXPECT_EQ(ElementOf(*row), *expected);
        }
        ClearRows();
    }
}

TEST_F(AlarmLogsSaveTest, AnAlarmWithAPulseBeginsWithoutRowAndEachPulseGetsItsOwn)
{
    CLoggedAlarm alarm(IAlarm::ObjectChannel, "CH-1", m_tNow - 20);
    alarm.Numbered(40).Pulse(7, m_tNow - 20);
    CLoggedAlarm repeat(IAlarm::ObjectChannel, "CH-1", m_tNow - 20);
    repeat.Numbered(40).Pulse(9, m_tNow - 5);

    m_listener.BeginAlarm(&alarm);
    m_listener.AlarmPulseCallBack(&alarm);
    m_listener.AlarmPulseCallBack(&repeat);
    m_listener.EndAlarm(&repeat);

    const std::vector<AlarmLogStruct> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].AlarmID, 40);
    EXPECT_EQ(rows[0].PulseNo, 7);
    EXPECT_EQ(rows[0].OccurTime, m_tNow - 20);
    EXPECT_EQ(rows[1].AlarmID, 40);
    EXPECT_EQ(rows[1].PulseNo, 9);
    EXPECT_EQ(rows[1].OccurTime, m_tNow - 5) << "the pulse's trigger time";
    EXPECT_EQ(rows[1].ID, rows[0].ID + 1);
    for (std::uint32_t pulseNo : {7u, 9u}) {
        CLogIDCacheManager::ID cached = 0;
        EXPECT_TRUE(CLogIDCacheManager::Instance()->GetLogID(cached, {40, pulseNo})) << pulseNo;
    }
}

TEST_F(AlarmLogsSaveTest, TheRowOfAPulseNamesItsElementByObjectType)
{
    const char* const marb = DevicePlugins::CMarbDeviceManager::kPluginID;
    const auto none = [] { return std::optional<Element>(); };
    const ElementCase cases[] = {
        {"channel", IAlarm::ObjectChannel, "CH-1", kNone, marb,
         [&] { return std::optional(CameraElement(m_front, "SS-9")); }},
        {"channel in no group", IAlarm::ObjectChannel, "CH-3", kNone, marb, none},
        {"cloud channel", IAlarm::ObjectSkyletChannel, "", 77, kSkylet,
         [&] { return std::optional(CameraElement(m_cloud, "SS-9")); }},
        {"cloud channel in no group", IAlarm::ObjectSkyletChannel, "", 78, kSkylet, none},
        {"access-control device", IAlarm::ObjectAcsDevice, "ACS-1", kNone, marb,
         [] {
             return std::optional(Element{50, 31, "Entrance controller", "", "SS-9"});
         }},
        {"unknown access-control device", IAlarm::ObjectAcsDevice, "ACS-9", kNone, marb,
         [] {
             return std::optional(Element{50, -1, "", "", "SS-9"});
         }},
        {"door", IAlarm::ObjectAcsDoor, "DOOR-1", kNone, marb,
         [] {
             return std::optional(Element{51, 2, "Main door", "", "SS-9"});
         }},
        {"card reader the plug-in does not know", IAlarm::ObjectAcsCardReader, "CR-1", kNone, marb,
         [] {
             return std::optional(Element{53, -1, "", "", "SS-9"});
         }},
        {"access-control alarm input", IAlarm::ObjectAcsAlarmInput, "ACS-AI-1", kNone, marb,
         [] {
             return std::optional(Element{52, 3, "Exit button", "", "SS-9"});
         }},
        {"access-control zone", IAlarm::ObjectAcsZone, "ACS-ZONE-1", kNone, marb,
         [] {
             return std::optional(Element{54, 4, "Lobby area", "", "SS-9"});
         }},
        {"panel device", IAlarm::ObjectFerrantDevice, "", 12, marb,
         [] {
             return std::optional(Element{55, -1, "", "", "SS-9"});
         }},
        {"panel zone", IAlarm::ObjectFerrantZone, "", 5, marb,
         [] {
             return std::optional(Element{56, -1, "", "", "SS-9"});
         }},
        {"alarm input", IAlarm::ObjectAlarmInput, "AI-1", kNone, marb,
         [] {
             return std::optional(Element{-1, -1, "", "", ""});
         }},
        {"fan", IAlarm::ObjectFan, "", 2, marb,
         [] {
             return std::optional(Element{-1, -1, "", "", ""});
         }},
        {"signal input", IAlarm::ObjectSignalInput, "", 2, marb,
         [] {
             return std::optional(Element{-1, -1, "", "", ""});
         }},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLoggedAlarm alarm(c.objectType, c.objectGUID, m_tNow, c.pluginID);
        alarm.Numbered(2).Object(c.objectID, "Board 4").Pulse(3, m_tNow).SetCameraID(m_recordedCamera->GetID());
        m_listener.AlarmPulseCallBack(&alarm);
        const std::optional<AlarmLogStruct> row = OnlyRow();
        const std::optional<Element> expected = c.expected();
        ASSERT_EQ(row.has_value(), expected.has_value());
        if (row) {
            EXPECT_EQ(ElementOf(*row), *expected);
        }
        ClearRows();
    }
}

struct DeviceInfoCase
{
    const char* what;
    const char* pluginID;
    const char* channelGUID;
    const char* regionGUID;
    std::uint32_t linkedCameraID;
    bool withDetails;
    Element expected;
};

// CH-1's camera records nowhere, REC-9's camera (of another plug-in) to SS-9.
TEST_F(AlarmLogsSaveTest, ADeviceInformationPulseNamesItsZoneRatherThanItsChannel)
{
    const char* const marb = DevicePlugins::CMarbDeviceManager::kPluginID;
    const std::uint32_t front = m_front->GetID();
    const std::uint32_t recorded = m_recordedCamera->GetID();
    const auto zone = [&](const std::string& storageServerGUID) {
        return Element{LocalLog::Zone, std::int32_t(m_zone->GetID()), m_zone->GetRegionName(), "Lobby",
                       storageServerGUID};
    };
    const Element noElement{-1, -1, "", "", ""};
    const DeviceInfoCase cases[] = {
        {"zone: the storage server of the linked camera", marb, "CH-1", "ZONE-1", recorded, true, zone("SS-9")},
        {"zone of an alarm without camera: the channel camera's", marb, "CH-1", "ZONE-1", kNone, true, zone("")},
        {"zone without channel nor camera", marb, "", "ZONE-1", kNone, true, zone("")},
        {"channel only: that camera's own storage server", kStoragePlugin, "REC-9", "", front, true,
         CameraElement(m_recordedCamera, "SS-9")},
        {"a zone in no group leaves the channel's camera", marb, "CH-1", "ZONE-9", recorded, true,
         CameraElement(m_front, "")},
        {"a channel of another plug-in", marb, "REC-9", "", recorded, true, noElement},
        {"a channel in no group", marb, "CH-3", "", recorded, true, noElement},
        {"no details", marb, "", "", recorded, false, noElement},
    };
    for (const DeviceInfoCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLoggedAlarm alarm(IAlarm::ObjectDeviceInfo, "", m_tNow, c.pluginID);
        alarm.Numbered(3).Pulse(4, m_tNow).SetCameraID(c.linkedCameraID);
        if (c.withDetails)
            alarm.Details(c.channelGUID, c.regionGUID);
        m_listener.AlarmPulseCallBack(&alarm);
        const std::optional<AlarmLogStruct> row = OnlyRow();
        ASSERT_TRUE(row);
        EXPECT_EQ(ElementOf(*row), c.expected);
        ClearRows();
    }
}

TEST_F(AlarmLogsSaveTest, OnlyAlarmsCarryingPictureUrlsHaveTheUrlStorageServer)
{
    for (auto type : {AlarmPictureUrlType::PictureBuffer, AlarmPictureUrlType::PictureUrl}) {
        CLoggedAlarm alarm(IAlarm::ObjectChannel, "CH-1", m_tNow);
        alarm.Numbered(5).SetAlarmPictureUrlType(type);
        m_listener.BeginAlarm(&alarm);
    }
    const std::vector<AlarmLogStruct> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].StorageServerID, -1);
    EXPECT_EQ(rows[1].StorageServerID, -199);
    EXPECT_EQ(rows[1].RelatedChannelNames, "") << "the alarm links to no camera";
}

TEST_F(AlarmLogsSaveTest, WithNobodyLoggedInARowHasNoUser)
{
    Users()->UserLogout();
    CLoggedAlarm alarm(IAlarm::ObjectChannel, "CH-1", m_tNow);
    m_listener.BeginAlarm(&alarm);
    const std::optional<AlarmLogStruct> row = OnlyRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->UserID, -1);
    EXPECT_EQ(row->UserName, "");
}

TEST_F(AlarmLogsSaveTest, APictureUrlReachesTheRowOfItsAlarmPulseOnly)
{
    const std::int64_t t = m_tNow;
    AlarmLogSession::Insert(AlarmLog(9001, t, m_nUserID, 7, -1));  // the alarm without pulse
    AlarmLogSession::Insert(AlarmLog(9002, t, m_nUserID, 7, 3));   // pulse 3, same time
    CLoggedAlarm alarm(IAlarm::ObjectChannel, "CH-1", t + 5);
    alarm.Numbered(8);
    m_listener.BeginAlarm(&alarm);
    const std::vector<AlarmLogStruct> rows = Rows();
    const auto written = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.AlarmID == 8; });
    ASSERT_NE(written, rows.end());

    m_listener.SetAlarmUrl(7, 3, t, "{CHANNEL}", "http://pictures/7-3.jpg", 1);
    m_listener.SetAlarmUrl(8, kNoPulse, t + 60, "{CHANNEL}", "http://pictures/8.jpg", 2);
    WaitForLoop(LogLoop());

    EXPECT_EQ("", UrlOfRow(9001));
    EXPECT_EQ("http://pictures/7-3.jpg", UrlOfRow(9002));
    EXPECT_EQ("http://pictures/8.jpg", UrlOfRow(written->ID))
        << "found through the alarm-log ID cache, whatever the time";
}

TEST_F(AlarmLogsSaveTest, WhatCannotBeWrittenIsLoggedAndChangesNothing)
{
    CLoggedAlarm alarm(IAlarm::ObjectChannel, "CH-1", m_tNow);
    alarm.Numbered(7);
    CLoggedAlarm pulsed(IAlarm::ObjectChannel, "CH-1", m_tNow);
    pulsed.Numbered(7).Pulse(2, m_tNow);
    LogCapture log;

    m_listener.BeginAlarm(nullptr);
    m_listener.AlarmPulseCallBack(nullptr);
    m_listener.AlarmPulseCallBack(&alarm);
    m_listener.EndAlarm(nullptr);
    LocalData()->UninitManager();
    m_listener.BeginAlarm(&alarm);
    m_listener.AlarmPulseCallBack(&pulsed);
    m_listener.SetAlarmUrl(7, kNoPulse, m_tNow, "{CHANNEL}", "http://pictures/7.jpg", 1);

    EXPECT_TRUE(log.Contains("ERROR Vexl Alarm log row of an alarm not written: no alarm was given.")) << log.Text();
    EXPECT_TRUE(log.Contains("ERROR Vexl Alarm log row of an alarm pulse not written: no alarm was given."));
    EXPECT_TRUE(log.Contains("ERROR Vexl Alarm log row of an alarm pulse not written: the alarm has no pulse."));
    EXPECT_TRUE(log.Contains(
        "ERROR Vexl Alarm log row of alarm 7, pulse 4294967295 not written: the local log is not running."));
    EXPECT_TRUE(
        log.Contains("ERROR Vexl Alarm log row of alarm 7, pulse 2 not written: the local log is not running."));
    EXPECT_TRUE(
        log.Contains("ERROR Vexl Picture URL of alarm 7, pulse 4294967295 not stored: the local log is not running."));
    EXPECT_FALSE(log.Contains("http://pictures")) << "URLs may carry credentials";
    EXPECT_EQ(RowCount("AlarmLog"), 0);
    CLogIDCacheManager::ID cached = 0;
    EXPECT_FALSE(CLogIDCacheManager::Instance()->GetLogID(cached, {7, kNoPulse}));
}

}  // namespace alarm_logs_save_test
}  // namespace corvane::test
