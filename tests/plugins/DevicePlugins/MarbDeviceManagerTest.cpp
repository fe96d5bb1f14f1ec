#include "DevicePlugins/MarbDeviceManager.h"

#include "DevicePlugins/SiteCall.h"
#include "DevicePlugins/SkyletManager.h"
#include "DevicePlugins/TransportThirdPartyDeviceManager.h"
#include "TestSite.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractDecodeOutputStruct.h"
#include "logical/PublicInterface/AbstractDeviceStatisticsStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractDecodeOutput.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marb_device_manager_test {

using namespace DevicePlugins::test;
using DevicePlugins::CMarbDeviceManager;
using simsite::Outcome;

// What one listing handed out, described by each copy before it went back.
struct Listed
{
    bool result = false;
    std::vector<std::string> names;
};

// Lists with list, checks what every copy says of its device, and gives each
// copy back with giveBack.
template <class Element, class List, class Name, class GiveBack>
Listed ListAndGiveBack(List list, Name name, GiveBack giveBack)
{
    std::vector<Element*> copies;
    Listed listed;
    listed.result = list(copies);
    for (Element* copy : copies) {
        listed.names.push_back(name(*copy));
        EXPECT_EQ(copy->GetPluginID(), CMarbDeviceManager::kPluginID);
        EXPECT_EQ(copy->GetDeviceGUID(), kRecorderGUID);
        EXPECT_EQ(copy->GetDeviceName(), "Lobby Recorder");
        EXPECT_TRUE(giveBack(copy)) << name(*copy);
    }
    return listed;
}

class MarbDeviceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { BuildTestSite(m_site); }

    using Listing = std::function<Listed(CMarbDeviceManager&, const std::string&)>;

    // Every listing of the manager, by kind.
    struct Kind
    {
        const char* name;
        Listing list;
        std::vector<std::string> recorderNames;
    };
    static std::vector<Kind> Kinds()
    {
        using M = CMarbDeviceManager;
        return {
            {"channels",
             [](M& m, const std::string& guid) {
                 return ListAndGiveBack<corvane::IAbstractChannel>(
                     [&](auto& v) { return m.CreateAbstractChannelCopys(v, guid); },
                     [](const corvane::IAbstractChannel& c) { return c.GetChannelName(); },
                     [&](auto* c) { return m.DestroyAbstractChannelCopy(c); });
             },
             {"Door", "Desk", "Spare"}},
            {"enabled channels",
             [](M& m, const std::string& guid) {
                 return ListAndGiveBack<corvane::IAbstractChannel>(
                     [&](auto& v) { return m.CreateAbstractChannelCopysEx(v, guid); },
                     [](const corvane::IAbstractChannel& c) { return c.GetChannelName(); },
                     [&](auto* c) { return m.DestroyAbstractChannelCopy(c); });
             },
             {"Door", "Desk"}},
            {"alarm inputs",
             [](M& m, const std::string& guid) {
                 return ListAndGiveBack<corvane::IAbstractAlarmInput>(
                     [&](auto& v) { return m.CreateAbstractAlarmInputCopys(v, guid); },
                     [](const corvane::IAbstractAlarmInput& c) { return c.GetAlarmInputName(); },
                     [&](auto* c) { return m.DestroyAbstractAlarmInputCopy(c); });
             },
             {"Contact", "Wireless PIR", "Help button"}},
            {"doors",
             [](M& m, const std::string& guid) {
                 return ListAndGiveBack<corvane::IAbstractACSDoor>(
                     [&](auto& v) { return m.CreateAbstractACSDoorCopys(v, guid, 0); },
                     [](const corvane::IAbstractACSDoor& c) { return c.GetDoorName(); },
                     [&](auto* c) { return m.DestroyAbstractACSDoorCopy(c); });
             },
             {"Front", "Back"}},
            {"controllers",
             [](M& m, const std::string& guid) {
                 return ListAndGiveBack<corvane::IAbstractController>(
                     [&](auto& v) { return m.CreateAbstractControllerCopys(v, guid); },
                     [](const corvane::IAbstractController& c) { return c.GetControllerName(); },
                     [&](auto* c) { return m.DestroyAbstractControllerCopy(c); });
             },
             {"Barrier"}},
            {"regions",
             [](M& m, const std::string& guid) {
                 return ListAndGiveBack<corvane::IAbstractRegion>(
                     [&](auto& v) { return m.CreateAbstractRegionCopys(v, guid); },
                     [](const corvane::IAbstractRegion& c) { return c.GetRegionName(); },
                     [&](auto* c) { return m.DestroyAbstractRegionCopy(c); });
             },
             {"Perimeter"}},
            {"alarm outputs",
             [](M& m, const std::string& guid) {
                 return ListAndGiveBack<corvane::IAbstractAlarmOutput>(
                     [&](auto& v) { return m.CreateAbstractAlarmOutputCopys(v, guid, 0); },
                     [](const corvane::IAbstractAlarmOutput& c) { return c.GetAlarmOutputName(); },
                     [&](auto* c) { return m.DestroyAbstractAlarmOutputCopy(c); });
             },
             {"Siren"}},
        };
    }

    simsite::CSite m_site;
};

TEST_F(MarbDeviceManagerTest, EveryListingHandsOutTheElementsOfItsKindAndTakesThemBack)
{
    CMarbDeviceManager manager(m_site);
    EXPECT_EQ(manager.GetManagerType(), corvane::DeviceManager::MarbDevice);
    EXPECT_EQ(manager.GetPluginID(), "MarbDevicePlugin");
    std::size_t total = 0;
    for (const Kind& kind : Kinds()) {
        const Listed listed = kind.list(manager, kRecorderGUID);
        EXPECT_TRUE(listed.result) << kind.name;
        EXPECT_EQ(listed.names, kind.recorderNames) << kind.name;
        total += listed.names.size();

        const Listed empty = kind.list(manager, kEmptyGUID);
        EXPECT_TRUE(empty.result) << kind.name << ": a device without such elements lists none";
        EXPECT_TRUE(empty.names.empty()) << kind.name;
    }
    EXPECT_EQ(manager.GetHandedOutCopyCount(), total);
    EXPECT_EQ(manager.GetReturnedCopyCount(), total);
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

// Looks the GUID up with find; answers the copy's name, or "none", after
// giving the copy back with giveBack.
template <class Element, class Find, class Name, class GiveBack>
std::string FindAndGiveBack(Find find, Name name, GiveBack giveBack)
{
    Element* copy = find();
    if (!copy)
        return "none";
    const std::string found = name(*copy);
    EXPECT_TRUE(giveBack(copy)) << found;
    return found;
}

TEST_F(MarbDeviceManagerTest, EachLookUpByGUIDFindsOnlyElementsOfItsKind)
{
    using simsite::ElementKind;
    using M = CMarbDeviceManager;
    using Find = std::function<std::string(M&, const std::string&)>;
    const std::vector<std::pair<ElementKind, Find>> lookUps = {
        {ElementKind::Channel,
         [](M& m, const std::string& guid) {
             return FindAndGiveBack<corvane::IAbstractChannel>(
                 [&] { return m.FindChannelByGUID(guid); }, [](auto& c) { return c.GetChannelName(); },
                 [&](auto* c) { return m.DestroyAbstractChannelCopy(c); });
         }},
        {ElementKind::AlarmInput,
         [](M& m, const std::string& guid) {
             return FindAndGiveBack<corvane::IAbstractAlarmInput>(
                 [&] { return m.FindAlarmInputByGUID(guid); }, [](auto& c) { return c.GetAlarmInputName(); },
                 [&](auto* c) { return m.DestroyAbstractAlarmInputCopy(c); });
         }},
        {ElementKind::Door,
         [](M& m, const std::string& guid) {
             return FindAndGiveBack<corvane::IAbstractACSDoor>(
                 [&] { return m.FindDoorByGUID(guid); }, [](auto& c) { return c.GetDoorName(); },
                 [&](auto* c) { return m.DestroyAbstractACSDoorCopy(c); });
         }},
        {ElementKind::Controller,
         [](M& m, const std::string& guid) {
             return FindAndGiveBack<corvane::IAbstractController>(
                 [&] { return m.FindControllerByGUID(guid); }, [](auto& c) { return c.GetControllerName(); },
                 [&](auto* c) { return m.DestroyAbstractControllerCopy(c); });
         }},
        {ElementKind::Zone,
         [](M& m, const std::string& guid) {
             return FindAndGiveBack<corvane::IAbstractRegion>([&] { return m.FindRegionByGUID(guid); },
                                                              [](auto& c) { return c.GetRegionName(); },
                                                              [&](auto* c) { return m.DestroyAbstractRegionCopy(c); });
         }},
        {ElementKind::AlarmOutput,
         [](M& m, const std::string& guid) {
             return FindAndGiveBack<corvane::IAbstractAlarmOutput>(
                 [&] { return m.FindAlarmOutputByGUID(guid); }, [](auto& c) { return c.GetAlarmOutputName(); },
                 [&](auto* c) { return m.DestroyAbstractAlarmOutputCopy(c); });
         }},
    };
    CMarbDeviceManager manager(m_site);
    const simsite::DeviceInfo recorder = *m_site.FindDeviceByGUID(kRecorderGUID);
    for (const auto& [kind, find] : lookUps) {
        const simsite::ElementInfo& element = recorder.Elements(kind).front();
        EXPECT_EQ(find(manager, element.guid), element.name) << element.guid;
        EXPECT_EQ(find(manager, "no-such-element"), "none");
        for (const auto& [otherKind, otherFind] : lookUps) {
            if (otherKind != kind) {
                EXPECT_EQ(otherFind(manager, element.guid), "none") << element.guid << " is of another kind";
            }
        }
    }
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

TEST_F(MarbDeviceManagerTest, AListingFailsForAnUnknownDeviceAndWhenScriptedTo)
{
    CMarbDeviceManager manager(m_site);
    for (const Kind& kind : Kinds()) {
        Foundry::Error::SetLastError({0, 0});
        const Listed unknown = kind.list(manager, "NO-SUCH-DEVICE");
        EXPECT_FALSE(unknown.result) << kind.name;
        EXPECT_TRUE(unknown.names.empty()) << kind.name;
        EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, DevicePlugins::kErrorNoSuchDevice})) << kind.name;
    }

    // Each listing is journalled under its own name with the device GUID.
    const std::string function = "MarbDevicePlugin.CreateAbstractAlarmInputCopys";
    m_site.ScriptOutcome(function, Outcome::Failure(23));
    corvane::test::LogCapture log;
    std::vector<corvane::IAbstractAlarmInput*> inputs(1, nullptr);
    EXPECT_FALSE(manager.CreateAbstractAlarmInputCopys(inputs, kRecorderGUID));
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, 23}));
    EXPECT_EQ(inputs.size(), 1u) << "a failed listing appends nothing";
    EXPECT_TRUE(log.Contains("CreateAbstractAlarmInputCopys failed with error 23")) << log.Text();
    ASSERT_FALSE(m_site.GetCalls(function).empty());
    EXPECT_EQ(m_site.GetCalls(function).back().arguments, std::vector<std::string>{kRecorderGUID});

    EXPECT_TRUE(manager.CreateAbstractAlarmInputCopys(inputs, kRecorderGUID)) << "the script was for one call";
    EXPECT_EQ(inputs.size(), 4u) << "a listing appends to what the vector holds";
    for (std::size_t i = 1; i < inputs.size(); ++i)
        EXPECT_TRUE(manager.DestroyAbstractAlarmInputCopy(inputs[i]));
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

// The resources overview's device rows: the maker's encoding devices and
// storage servers by category, and the cloud devices, each with its maximum.
TEST_F(MarbDeviceManagerTest, DeviceStatisticsCountTheAddedDevicesByKind)
{
    simsite::DeviceInfo server;
    server.guid = "SS-1";
    server.name = "Archive";
    server.category = corvane::Device::StorageServer;
    ASSERT_TRUE(m_site.AddDevice(server));
    simsite::DeviceInfo waiting;
    waiting.guid = "REC-NEW";
    waiting.name = "Not added yet";
    waiting.added = false;
    ASSERT_TRUE(m_site.AddDevice(waiting));
    CMarbDeviceManager manager(m_site);

    std::vector<corvane::AbstractDeviceStatisticsStruct> statistics;
    ASSERT_TRUE(manager.GetDeviceStatistics(statistics));
    const std::vector<std::array<std::uint32_t, 3>> expected = {
        {corvane::Device::EncodeDevice, 2, CMarbDeviceManager::kMaxEncodeDevices},
        {corvane::Device::StorageServer, 1, CMarbDeviceManager::kMaxStorageServers},
        {corvane::Device::CloudDevice, 1, DevicePlugins::CSkyletManager::kMaxSkyletDevices},
    };
    ASSERT_EQ(statistics.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(static_cast<std::uint32_t>(statistics[row].kind), expected[row][0]) << row;
        EXPECT_EQ(statistics[row].used, expected[row][1]) << row;
        EXPECT_EQ(statistics[row].total, expected[row][2]) << row;
    }
    EXPECT_TRUE(manager.IsDeviceCountLimited());

    for (const char* operation : {"GetDeviceStatistics", "IsDeviceCountLimited"})
        m_site.ScriptOutcome(std::string("MarbDevicePlugin.") + operation, Outcome::Failure(23));
    statistics.clear();
    EXPECT_FALSE(manager.GetDeviceStatistics(statistics));
    EXPECT_TRUE(statistics.empty()) << "a failed count appends nothing";
    EXPECT_FALSE(manager.IsDeviceCountLimited());
}

TEST_F(MarbDeviceManagerTest, ACopyIsTakenBackOnceAndOnlyByTheManagerThatMadeIt)
{
    CMarbDeviceManager manager(m_site);
    DevicePlugins::CTransportThirdPartyDeviceManager other(m_site);
    std::vector<corvane::IAbstractChannel*> channels;
    ASSERT_TRUE(manager.CreateAbstractChannelCopys(channels, kRecorderGUID));
    std::vector<corvane::IAbstractChannel*> foreign;
    ASSERT_TRUE(other.CreateAbstractChannelCopys(foreign, kThirdPartyID));
    corvane::IAbstractMarbDevice* device = manager.CreateAbstractMarbDeviceCopy(kRecorderGUID);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(manager.CreateAbstractMarbDeviceCopy("NO-SUCH-DEVICE"), nullptr);
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 4u);

    corvane::test::LogCapture log;
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(channels[0]));
    EXPECT_FALSE(manager.DestroyAbstractChannelCopy(channels[0])) << "back already";
    EXPECT_FALSE(manager.DestroyAbstractChannelCopy(foreign[0])) << "another manager's copy";
    EXPECT_FALSE(manager.DestroyAbstractChannelCopy(nullptr));
    EXPECT_FALSE(manager.DestroyAbstractDecodeOutputCopy(nullptr)) << "the site has no decoders";
    EXPECT_TRUE(log.Contains("DestroyAbstractChannelCopy: refused")) << log.Text();
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 3u);

    manager.DestroyAbstractMarbDeviceCopy(device);
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(channels[1]));
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(channels[2]));
    EXPECT_TRUE(other.DestroyAbstractChannelCopy(foreign[0]));
    EXPECT_EQ(manager.GetHandedOutCopyCount(), 4u);
    EXPECT_EQ(manager.GetReturnedCopyCount(), 4u);
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
    EXPECT_EQ(other.GetOutstandingCopyCount(), 0u);
}

TEST_F(MarbDeviceManagerTest, ACopyAnswersForItsElementAndDeviceAsTheSiteHasThem)
{
    CMarbDeviceManager manager(m_site);
    const std::string guid = std::string(kRecorderGUID) + "-channel-2";
    corvane::IAbstractChannel* channel = manager.CreateAbstractChannelCopy(guid);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(manager.CreateAbstractChannelCopy("panel-17-zone-1"), nullptr) << "not a channel";
    EXPECT_EQ(manager.CreateAbstractChannelCopy("thirdparty-31-channel-1"), nullptr) << "another family's";

    EXPECT_EQ(channel->GetDeviceID(), 7);
    EXPECT_EQ(channel->GetUserID(), kRecorderLogin);
    EXPECT_EQ(channel->GetDeviceCategoty(), corvane::Device::EncodeDevice);
    EXPECT_EQ(channel->GetLoginParam().Address, "192.0.2.10");
    EXPECT_EQ(channel->GetLoginParam().UserName, "admin");
    EXPECT_EQ(channel->GetIPAddress(), "192.0.2.10");
    EXPECT_EQ(channel->GetPort(), 8000);
    EXPECT_EQ(channel->GetSN(), "SN-7");
    EXPECT_EQ(channel->GetDeviceType(), 30);
    EXPECT_EQ(channel->GetStartAChanNo(), 33);
    EXPECT_EQ(channel->GetSoftwareVersion(), "V4.2");
    EXPECT_EQ(channel->GetChannelGUID(), guid);
    EXPECT_EQ(channel->GetChannelNo(), 2);
    EXPECT_TRUE(channel->IsOnline());
    EXPECT_TRUE(channel->IsEnable());
    EXPECT_TRUE(channel->CanRefreshName());

    const corvane::AbstractChannelStruct record = channel->ToAbstractStruct();
    EXPECT_EQ(record.PluginID, "MarbDevicePlugin");
    EXPECT_EQ(record.DeviceName, "Lobby Recorder");
    EXPECT_EQ(record.DeviceGUID, kRecorderGUID);
    EXPECT_EQ(record.ChannelGUID, guid);
    EXPECT_EQ(record.ChannelNo, 2u);
    EXPECT_EQ(record.ChannelName, "Desk");
    EXPECT_EQ(record.StartAChanNo, 33);

    ASSERT_TRUE(m_site.RenameElement(guid, "Front desk"));
    EXPECT_EQ(channel->GetChannelName(), "Front desk");
    ASSERT_TRUE(m_site.RemoveElement(guid));
    EXPECT_EQ(channel->GetChannelName(), "Front desk") << "a removed element answers as last seen";
    EXPECT_FALSE(channel->IsOnline());
    EXPECT_FALSE(channel->IsEnable());
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(channel));
}

TEST_F(MarbDeviceManagerTest, AChannelKnowsTheStorageServerThatRecordsIt)
{
    CMarbDeviceManager manager(m_site);
    corvane::IAbstractChannel* recorded = manager.CreateAbstractChannelCopy(std::string(kRecorderGUID) + "-channel-2");
    corvane::IAbstractChannel* other = manager.CreateAbstractChannelCopy(std::string(kRecorderGUID) + "-channel-1");
    ASSERT_TRUE(recorded && other);
    EXPECT_EQ(recorded->GetStorageServerGUID(), "") << "no storage server yet";

    simsite::DeviceInfo server{"SS-1", "Archive", "192.0.2.50", 8000};
    server.category = corvane::Device::StorageServer;
    server.startChannelNo = 33;
    server.recordings = {{35, kRecorderGUID, 2}};
    ASSERT_TRUE(m_site.AddDevice(8, server));

    EXPECT_EQ(recorded->GetStorageServerGUID(), "SS-1");
    EXPECT_EQ(other->GetStorageServerGUID(), "");
    corvane::AbstractMarbDeviceStruct found;
    ASSERT_TRUE(manager.GetAbstractDeviceStructByDeviceGUID(found, recorded->GetStorageServerGUID()));
    EXPECT_EQ(found.UserID, 8) << "the login the reports ask the server through";
    EXPECT_EQ(found.DeviceCategory, corvane::Device::StorageServer);
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(recorded));
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(other));
}

// The alarm factories read a login's channel records with every report: the
// manager hands out the records it keeps, the same ones while the site stands
// and new ones once it has changed.
TEST_F(MarbDeviceManagerTest, SharedChannelRecordsAreTheCopiedOnesUntilTheSiteChanges)
{
    CMarbDeviceManager manager(m_site);
    std::vector<corvane::AbstractChannelStruct> copied;
    ASSERT_TRUE(manager.GetAbstractChannelStructs(copied, kRecorderLogin));
    const auto shared = manager.GetSharedAbstractChannelStructs(kRecorderLogin);
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(shared->size(), copied.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ((*shared)[i].ChannelGUID, copied[i].ChannelGUID);
        EXPECT_EQ((*shared)[i].ChannelName, copied[i].ChannelName);
        EXPECT_EQ((*shared)[i].ChannelNo, copied[i].ChannelNo);
    }
    EXPECT_EQ(manager.GetSharedAbstractChannelStructs(kRecorderLogin), shared) << "kept while the site stands";
    EXPECT_EQ(manager.GetSharedAbstractChannelStructs(99), nullptr) << "no device of that login";

    ASSERT_TRUE(m_site.RenameElement(std::string(kRecorderGUID) + "-channel-3", "Back door"));
    const auto renamed = manager.GetSharedAbstractChannelStructs(kRecorderLogin);
    ASSERT_NE(renamed, nullptr);
    ASSERT_EQ(renamed->size(), shared->size());
    EXPECT_EQ(renamed->back().ChannelName, "Back door");
    EXPECT_EQ(shared->back().ChannelName, "Spare") << "records handed out before stay as they were";
}

TEST_F(MarbDeviceManagerTest, RecordLookupsAnswerFromTheSite)
{
    CMarbDeviceManager manager(m_site);
    corvane::AbstractMarbDeviceStruct device;
    ASSERT_TRUE(manager.GetAbstractDeviceStruct(device, kRecorderLogin));
    EXPECT_EQ(device.DeviceGUID, kRecorderGUID);
    EXPECT_EQ(device.DeviceID, 7);
    EXPECT_EQ(device.UserID, kRecorderLogin);
    EXPECT_EQ(device.LoginParam.Port, 8000);
    corvane::AbstractMarbDeviceStruct byGUID;
    ASSERT_TRUE(manager.GetAbstractDeviceStructByDeviceGUID(byGUID, kRecorderGUID));
    EXPECT_EQ(byGUID.DeviceName, "Lobby Recorder");
    EXPECT_FALSE(manager.GetAbstractDeviceStruct(device, 99));
    EXPECT_FALSE(manager.GetAbstractDeviceStructByDeviceGUID(device, "thirdparty-31")) << "not a maker device";

    corvane::AbstractChannelStruct channel;
    ASSERT_TRUE(manager.GetAbstractChannelStruct(channel, 3, kRecorderLogin));
    EXPECT_EQ(channel.ChannelName, "Spare");
    EXPECT_FALSE(manager.GetAbstractChannelStruct(channel, 4, kRecorderLogin));
    std::vector<corvane::AbstractChannelStruct> channels(1);
    ASSERT_TRUE(manager.GetAbstractChannelStructs(channels, kRecorderLogin));
    ASSERT_TRUE(manager.GetAbstractChannelStructs(channels, std::string(kRecorderGUID)));
    EXPECT_EQ(channels.size(), 7u) << "both append the three channels";
    EXPECT_FALSE(manager.GetAbstractChannelStructs(channels, std::string("NO-SUCH-DEVICE")));

    corvane::AbstractAlarmInputStruct input;
    ASSERT_TRUE(manager.GetAbstractAlarmInputStruct(input, 1, kRecorderLogin));
    EXPECT_EQ(input.AlarmInputName, "Contact");
    std::vector<corvane::AbstractAlarmInputStruct> inputs;
    ASSERT_TRUE(manager.GetAllAbstractAlarmInputStructs(inputs, kRecorderLogin));
    EXPECT_EQ(inputs.size(), 3u);
    std::vector<corvane::AbstractAlarmInputStruct> wireless;
    ASSERT_TRUE(manager.GetAbstractWirelessAlarmInputStructs(wireless, kRecorderLogin));
    ASSERT_EQ(wireless.size(), 1u);
    EXPECT_EQ(wireless[0].AlarmInputName, "Wireless PIR");
    ASSERT_TRUE(manager.GetAbstractHelpAlarmInputStruct(input, kRecorderLogin));
    EXPECT_EQ(input.AlarmInputName, "Help button");

    corvane::AbstractRegionStruct region;
    ASSERT_TRUE(manager.GetAbstractRegionStruct(region, 1, kRecorderLogin));
    EXPECT_EQ(region.RegionName, "Perimeter");
    std::vector<corvane::AbstractDecodeOutputStruct> outputs;
    EXPECT_TRUE(manager.GetAbstractDecodeOutputStructs(outputs, kRecorderLogin));
    EXPECT_TRUE(outputs.empty());
    EXPECT_FALSE(manager.GetAbstractDecodeOutputStructs(outputs, 99));

    corvane::IAbstractMarbDevice* copy = manager.CreateAbstractMarbDeviceCopy(kRecorderGUID);
    ASSERT_NE(copy, nullptr);
    corvane::AbstractACSDoorStruct door;
    ASSERT_TRUE(copy->GetDoorStructByNo(door, 2));
    EXPECT_EQ(door.DoorName, "Back");
    EXPECT_FALSE(copy->GetDoorStructByNo(door, 3));
    ASSERT_TRUE(copy->GetAlarmInputStructByNo(input, 3));
    EXPECT_EQ(input.AlarmInputName, "Help button");
    ASSERT_TRUE(copy->GetRegionStructByNo(region, 1));
    corvane::AbstractACSCardReaderStruct reader;
    EXPECT_FALSE(copy->GetCardReaderStructByNo(reader, 1));
    m_site.ScriptOutcome("MarbDevicePlugin.Logout", Outcome::Failure(7));
    EXPECT_FALSE(copy->Logout());
    EXPECT_TRUE(copy->Logout());
    manager.DestroyAbstractMarbDeviceCopy(copy);
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

TEST_F(MarbDeviceManagerTest, EventLinkageIsKeptPerElementForEveryCopy)
{
    CMarbDeviceManager manager(m_site);
    const auto type = static_cast<corvane::Event::EventType>(5);
    const auto otherType = static_cast<corvane::Event::EventType>(6);
    std::vector<corvane::IAbstractAlarmInput*> first;
    std::vector<corvane::IAbstractAlarmInput*> second;
    ASSERT_TRUE(manager.CreateAbstractAlarmInputCopys(first, kRecorderGUID));
    ASSERT_TRUE(manager.CreateAbstractAlarmInputCopys(second, kRecorderGUID));

    corvane::TriggerActionStruct action;
    action.EmailLinkage = true;
    action.LinkCameraID = 12;
    EXPECT_TRUE(first[0]->SetEvent(type, action));
    corvane::TriggerActionStruct read;
    ASSERT_TRUE(second[0]->GetEvent(read, type)) << "another copy of the same input";
    EXPECT_TRUE(read.EmailLinkage);
    EXPECT_EQ(read.LinkCameraID, 12);
    EXPECT_FALSE(second[0]->GetEvent(read, otherType));
    EXPECT_FALSE(second[1]->GetEvent(read, type)) << "another input";

    std::vector<corvane::IAbstractRegion*> regions;
    ASSERT_TRUE(manager.CreateAbstractRegionCopys(regions, kRecorderGUID));
    corvane::TriggerMultiCameraActionStruct multi;
    multi.LinkCameraIDs = {3, 4};
    EXPECT_TRUE(regions[0]->SetEvent(type, multi));
    corvane::TriggerMultiCameraActionStruct readMulti;
    ASSERT_TRUE(regions[0]->GetEvent(readMulti, type));
    EXPECT_EQ(readMulti.LinkCameraIDs, (std::vector<std::uint32_t>{3, 4}));

    std::vector<corvane::IAbstractChannel*> channels;
    ASSERT_TRUE(manager.CreateAbstractChannelCopys(channels, kRecorderGUID));
    EXPECT_FALSE(channels[0]->GetEvent(read, type)) << "the input's linkage is not the channel's";
    EXPECT_TRUE(channels[0]->SetEvent(type, action));
    corvane::IAbstractChannel* channel = manager.CreateAbstractChannelCopy(channels[0]->GetChannelGUID());
    ASSERT_NE(channel, nullptr);
    read = corvane::TriggerActionStruct();
    ASSERT_TRUE(channel->GetEvent(read, type)) << "another copy of the same channel";
    EXPECT_EQ(read.LinkCameraID, 12);
    manager.DestroyAbstractChannelCopy(channel);
    for (corvane::IAbstractChannel* copy : channels)
        manager.DestroyAbstractChannelCopy(copy);

    for (corvane::IAbstractAlarmInput* input : first)
        manager.DestroyAbstractAlarmInputCopy(input);
    for (corvane::IAbstractAlarmInput* input : second)
        manager.DestroyAbstractAlarmInputCopy(input);
    manager.DestroyAbstractRegionCopy(regions[0]);
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

TEST_F(MarbDeviceManagerTest, OutputsSwitchInTheSiteAndDoorVisibilityIsJournalled)
{
    CMarbDeviceManager manager(m_site);
    std::vector<corvane::IAbstractAlarmOutput*> outputs;
    ASSERT_TRUE(manager.CreateAbstractAlarmOutputCopys(outputs, kRecorderGUID, 0));
    corvane::IAbstractAlarmOutput& siren = *outputs[0];
    EXPECT_FALSE(siren.IsOpened());
    EXPECT_TRUE(siren.SetOpened(true));
    EXPECT_TRUE(siren.IsOpened());
    EXPECT_TRUE(m_site.FindElement(siren.GetAlarmOutputGUID())->element.opened);

    m_site.ScriptOutcome("MarbDevicePlugin.SetOpened", Outcome::Failure(41));
    EXPECT_FALSE(siren.SetOpened(false));
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, 41}));
    EXPECT_TRUE(siren.IsOpened()) << "a refused switch changes nothing";

    std::vector<corvane::IAbstractACSDoor*> doors;
    ASSERT_TRUE(manager.CreateAbstractACSDoorCopys(doors, kRecorderGUID, 0));
    doors[1]->SetDoorVisible(false);
    const auto calls = m_site.GetCalls("MarbDevicePlugin.SetDoorVisible");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{doors[1]->GetDoorGUID(), "0"}));

    manager.DestroyAbstractAlarmOutputCopy(outputs[0]);
    for (corvane::IAbstractACSDoor* door : doors)
        manager.DestroyAbstractACSDoorCopy(door);
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

}  // namespace marb_device_manager_test
