#include "ui/Stornix/IPChannelTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NuvexSDK/RecorderRecords.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace ip_channel_table_test {

using namespace StornixTable;
using Record = tagNVX_IPPARACFG_V40;

template <std::size_t N>
void SetText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

template <std::size_t N>
std::string Text(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

tagAddDevChannelInfo Direct(const std::string& address, int channel, const std::string& password = "pw",
                            std::uint16_t port = 8000, const std::string& user = "admin")
{
    tagAddDevChannelInfo info;
    SetText(info.address, address);
    SetText(info.userName, user);
    SetText(info.password, password);
    info.port = port;
    info.addMode = kAddModeDirect;
    info.deviceChannel = channel;
    return info;
}

tagAddDevChannelInfo ServerBased(int mode, const std::string& server, const std::string& name, int channel)
{
    tagAddDevChannelInfo info = Direct("", channel);
    info.addMode = mode;
    info.serverPort = mode == kAddModeDynrel ? 80 : 7071;
    SetText(info.serverAddress, server);
    SetText(info.deviceName, name);
    SetText(info.serialNumber, "SN-0042");
    return info;
}

// Adds as the add thread does: the first free slot, then the fill.
FillResult Add(Record& r, const tagAddDevChannelInfo& channel)
{
    const std::optional<int> slot = FindFreeSlot(r);
    return slot ? FillSlot(r, *slot, channel) : FillResult::NoDeviceEntry;
}

void OccupyAll(Record& r, std::uint8_t type)
{
    for (NVX_STREAM_MODE_ENTRY& s : r.streams) {
        s.streamType = type;
        s.deviceIDLow = 9;
        s.enable = 1;
    }
}

const std::uint8_t* Bytes(const void* p)
{
    return static_cast<const std::uint8_t*>(p);
}

// Whether every byte of the two records agrees outside [from, from + size).
bool SameOutside(const Record& a, const Record& b, std::size_t from, std::size_t size)
{
    for (std::size_t i = 0; i < sizeof(Record); ++i) {
        if ((i < from || i >= from + size) && Bytes(&a)[i] != Bytes(&b)[i])
            return false;
    }
    return true;
}

constexpr std::size_t kStreams = 19028;
constexpr std::size_t kSlotSize = 496;

struct TableCase
{
    const char* what;
    std::function<void(Record&)> arrange;
    std::function<void(Record&, const Record& before)> actAndCheck;
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.what;
}

class IPChannelTableTest : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(IPChannelTableTest, Holds)
{
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    record->firstIPChannel = 1;
    if (GetParam().arrange)
        GetParam().arrange(*record);
    auto before = std::make_unique<Record>(*record);
    GetParam().actAndCheck(*record, *before);
}

const TableCase kCases[] = {
    {"an empty table gives slot 0 first", nullptr,
     [](Record& r, const Record&) { EXPECT_EQ(FindFreeSlot(r), 0); }},
    {"a full table of direct slots takes no channel", [](Record& r) { OccupyAll(r, 0); },
     [](Record& r, const Record& before) {
         EXPECT_EQ(FindFreeSlot(r), std::nullopt);
         EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
     }},
    {"slots of other stream types are never taken", [](Record& r) {
         for (int i = 0; i < 64; ++i)
             r.streams[i].streamType = static_cast<std::uint8_t>(std::vector<int>{1, 3, 4, 7, 255}[i % 5]);
     },
     [](Record& r, const Record&) { EXPECT_EQ(FindFreeSlot(r), std::nullopt); }},
    {"slots of other stream types are never cleared", [](Record& r) {
         OccupyAll(r, 3);
         r.devices[8].enable = 1;
     },
     [](Record& r, const Record& before) {
         ClearSlot(r, 4);
         EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
     }},
    {"a server-based slot with enable 0 is free whatever it still holds", [](Record& r) {
         OccupyAll(r, 0);
         r.streams[5].streamType = NVX_STREAM_IPSERVER;
         r.streams[5].enable = 0;
         std::memset(r.streams[5].reserved, 0x5A, 40);
         r.streams[3].streamType = NVX_STREAM_DDNS;
         r.streams[3].enable = 1;
     },
     [](Record& r, const Record&) { EXPECT_EQ(FindFreeSlot(r), 5); }},
    {"a second channel of the same device reuses its entry", nullptr,
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 1)), FillResult::Filled);
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 2)), FillResult::Filled);
         EXPECT_EQ(r.streams[1].deviceIDLow, 1);
         EXPECT_EQ(r.streams[1].channel, 2);
         EXPECT_EQ(r.devices[1].enable, 0) << "no second entry";
     }},
    {"the same address with another password takes a new entry", nullptr,
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 1)), FillResult::Filled);
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 1, "other")), FillResult::Filled);
         EXPECT_EQ(r.streams[1].deviceIDLow, 2);
         EXPECT_EQ(Text(r.devices[1].password), "other");
     }},
    {"the same address on another port takes a new entry", nullptr,
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 1)), FillResult::Filled);
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 1, "pw", 8001)), FillResult::Filled);
         EXPECT_EQ(r.streams[1].deviceIDLow, 2);
     }},
    {"a device channel already in a slot changes nothing", nullptr,
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 3)), FillResult::Filled);
         const auto once = std::make_unique<Record>(r);
         EXPECT_EQ(Add(r, Direct("10.0.0.5", 3)), FillResult::AlreadyPresent);
         EXPECT_EQ(std::memcmp(&r, once.get(), sizeof r), 0);
     }},
    {"a matching entry is used even when disabled, and enabled, so that the next device keeps off it",
     [](Record& r) {
         for (int i = 0; i < 6; ++i)
             FillDeviceEntry(r.devices[i], Direct("10.0.1." + std::to_string(i), 1));
         tagAddDevChannelInfo known = Direct("10.0.0.9", 1);
         FillDeviceEntry(r.devices[6], known);
         r.devices[6].enable = 0;
     },
     [](Record& r, const Record&) {
         const AddResult result = AddChannels(r, {Direct("10.0.0.9", 1), Direct("10.0.0.10", 1)});
         ASSERT_EQ(result.added.size(), 2u);
         EXPECT_EQ(r.streams[0].deviceIDLow, 7);
         EXPECT_EQ(r.devices[6].enable, 1);
         EXPECT_EQ(r.streams[1].deviceIDLow, 8) << "the next device takes the next free entry";
         EXPECT_EQ(Text(r.devices[6].ipv4), "10.0.0.9");
         EXPECT_TRUE(HasAdded(r, Direct("10.0.0.9", 1)));
     }},
    {"no matching and no free entry adds no direct channel", [](Record& r) {
         for (NVX_IPDEVICE_ENTRY& e : r.devices)
             e.enable = 1;
     },
     [](Record& r, const Record& before) {
         EXPECT_EQ(Add(r, Direct("10.0.0.5", 1)), FillResult::NoDeviceEntry);
         EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
     }},
    {"removing one of two channels keeps the entry, the last frees it for the next device", nullptr,
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 1)), FillResult::Filled);
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 2)), FillResult::Filled);
         ClearSlot(r, 0);
         EXPECT_EQ(r.devices[0].enable, 1);
         EXPECT_EQ(r.streams[0].deviceIDLow, 0);
         ClearSlot(r, 1);
         const NVX_IPDEVICE_ENTRY zero{};
         EXPECT_EQ(std::memcmp(&r.devices[0], &zero, sizeof zero), 0);
         ASSERT_EQ(Add(r, Direct("10.0.0.77", 4)), FillResult::Filled);
         EXPECT_EQ(r.streams[0].deviceIDLow, 1) << "lowest free slot and entry again";
         EXPECT_EQ(Text(r.devices[0].ipv4), "10.0.0.77");
     }},
    {"clearing server-based slots zeroes their parts only", [](Record& r) {
         std::memset(r.streams, 0x77, sizeof r.streams);
         r.streams[0].streamType = NVX_STREAM_IPSERVER;
         r.streams[1].streamType = NVX_STREAM_DDNS;
     },
     [](Record& r, const Record& before) {
         ClearSlot(r, 0);
         ClearSlot(r, 1);
         EXPECT_EQ(r.streams[0].streamType, 0);
         EXPECT_EQ(r.streams[1].streamType, 0);
         EXPECT_TRUE(SameOutside(r, before, kStreams, 2 * kSlotSize));
         const std::uint8_t* slot0 = Bytes(&r.streams[0]);
         const std::uint8_t* slot1 = Bytes(&r.streams[1]);
         for (std::size_t i = 4; i < kSlotSize; ++i) {
             EXPECT_EQ(slot0[i], i < 4 + NVX_IPSERVER_PART_SIZE ? 0 : 0x77) << "IP-server byte " << i;
             EXPECT_EQ(slot1[i], i < 4 + NVX_DDNS_PART_SIZE ? 0 : 0x77) << "DDNS byte " << i;
         }
     }},
    {"each kind of address goes to its own field", nullptr,
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, Direct("192.168.1.20", 1)), FillResult::Filled);
         ASSERT_EQ(Add(r, Direct("fe80::1", 1)), FillResult::Filled);
         ASSERT_EQ(Add(r, Direct("cam.example.lan", 1)), FillResult::Filled);
         EXPECT_EQ(Text(r.devices[0].ipv4), "192.168.1.20");
         EXPECT_EQ(Text(r.devices[1].ipv6), "fe80::1");
         EXPECT_EQ(Text(r.devices[2].domain), "cam.example.lan");
         EXPECT_EQ(Text(r.devices[2].ipv4), "");
         EXPECT_TRUE(IsInRecorder(r, "192.168.1.20", 8000, 1));
         EXPECT_TRUE(IsInRecorder(r, "fe80::1", 8000, 1));
         EXPECT_FALSE(IsInRecorder(r, "cam.example.lan", 8000, 1)) << "a domain never matches";
         EXPECT_FALSE(IsInRecorder(r, "192.168.1.20", 8000, 2));
         EXPECT_FALSE(IsInRecorder(r, "192.168.1.20", 8001, 1));
     }},
    {"the present test with an address required ignores empty texts", [](Record& r) {
         r.devices[0].enable = 1;
         r.devices[0].port = 8000;
         r.streams[0].deviceIDLow = 1;
         r.streams[0].channel = 1;
     },
     [](Record& r, const Record&) {
         EXPECT_TRUE(IsInRecorder(r, "", 8000, 1));
         EXPECT_FALSE(IsInRecorder(r, "", 8000, 1, true));
     }},
    {"a slot with a device number past the entries matches nothing and clears safely", [](Record& r) {
         r.streams[0].deviceIDLow = 200;
         r.streams[0].channel = 1;
     },
     [](Record& r, const Record& before) {
         EXPECT_FALSE(IsInRecorder(r, "", 0, 1));
         ClearSlot(r, 0);
         EXPECT_EQ(r.streams[0].deviceIDLow, 0);
         EXPECT_TRUE(SameOutside(r, before, kStreams + 4, NVX_DIRECT_PART_SIZE));
     }},
    {"a user name of exactly 32 characters fills its field without a NUL", nullptr,
     [](Record& r, const Record&) {
         const std::string user(32, 'u');
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 1, "pw", 8000, user)), FillResult::Filled);
         EXPECT_EQ(std::memcmp(r.devices[0].userName, user.data(), 32), 0);
         EXPECT_EQ(r.devices[0].password[0], 'p') << "the password after it is its own";
         EXPECT_EQ(Add(r, Direct("10.0.0.5", 1, "pw", 8000, user)), FillResult::AlreadyPresent);
     }},
    {"a device entry fill writes the named bytes only", [](Record& r) {
         std::memset(&r.devices[0], 0xEE, sizeof r.devices[0]);
         r.devices[0].enable = 0;
         r.streams[0].enable = 0x33;
     },
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, Direct("10.0.0.5", 2)), FillResult::Filled);
         const std::uint8_t* entry = Bytes(&r.devices[0]);
         EXPECT_EQ(entry[0], 1);
         EXPECT_EQ(entry[1], 0);
         EXPECT_EQ(entry[2], 0);
         EXPECT_EQ(entry[3], 0xEE) << "reserved";
         EXPECT_EQ(Text(r.devices[0].userName), "admin");
         EXPECT_EQ(Text(r.devices[0].password), "pw");
         EXPECT_EQ(entry[116], '1') << "IPv4 at 116";
         EXPECT_EQ(entry[52], 0) << "domain cleared";
         EXPECT_EQ(r.devices[0].port, 8000);
         EXPECT_EQ(entry[260], 8000 & 0xFF) << "port at 260, little-endian";
         EXPECT_EQ(entry[262], 0xEE) << "bytes after the port untouched";
         EXPECT_EQ(r.streams[0].enable, 0x33) << "the online flag stays";
     }},
    {"an IP-server channel fills its part and leaves the rest", [](Record& r) {
         std::memset(&r.streams[0], 0x11, kSlotSize);
         r.streams[0].streamType = 0;
         r.streams[0].deviceIDLow = 0;
     },
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, ServerBased(kAddModeIPServer, "10.9.9.9", "lobby-cam", 3)), FillResult::Filled);
         NVX_IPSERVER_STREAM part;
         std::memcpy(&part, &r.streams[0], sizeof part);
         EXPECT_EQ(part.streamType, NVX_STREAM_IPSERVER);
         EXPECT_EQ(part.enable, 1);
         EXPECT_EQ(std::string(part.serverAddress, 8), "10.9.9.9");
         EXPECT_EQ(part.serverAddress[16], 0x11) << "only 16 bytes of the server address are written";
         EXPECT_EQ(part.serverPort, 7071);
         EXPECT_EQ(Text(part.deviceName), "lobby-cam");
         EXPECT_EQ(part.deviceNameLength, 9);
         EXPECT_EQ(Text(part.serialNumber), "SN-0042");
         EXPECT_EQ(part.serialLength, 7);
         EXPECT_EQ(part.channel, 3);
         EXPECT_EQ(part.reserved3[0], 0x11);
         EXPECT_EQ(part.reserved4[0], 0x11);
     }},
    {"a Dynrel channel fills its part", nullptr,
     [](Record& r, const Record&) {
         ASSERT_EQ(Add(r, ServerBased(kAddModeDynrel, "ddns.example.net", "door-cam", 1)), FillResult::Filled);
         NVX_DDNS_STREAM part;
         std::memcpy(&part, &r.streams[0], sizeof part);
         EXPECT_EQ(part.streamType, NVX_STREAM_DDNS);
         EXPECT_EQ(part.enable, 1);
         EXPECT_EQ(Text(part.serverAddress), "ddns.example.net");
         EXPECT_EQ(part.serverPort, 80);
         EXPECT_EQ(Text(part.deviceDomain), "door-cam");
         EXPECT_EQ(part.domainLength, 8);
         EXPECT_EQ(Text(part.userName), "admin");
         EXPECT_EQ(Text(part.password), "pw");
         EXPECT_EQ(part.channel, 1);
         EXPECT_EQ(FindFreeSlot(r), 1);
     }},
    {"an unknown add mode or a slot past the table changes nothing", nullptr,
     [](Record& r, const Record& before) {
         tagAddDevChannelInfo odd = Direct("10.0.0.5", 1);
         odd.addMode = 1;
         EXPECT_EQ(FillSlot(r, 0, odd), FillResult::UnknownMode);
         EXPECT_EQ(FillSlot(r, 64, Direct("10.0.0.5", 1)), FillResult::UnknownMode);
         ClearSlot(r, -1);
         EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
     }},
    {"a remote device's table lists analogue and IP channels", [](Record& r) {
         r.firstIPChannel = 3;
         r.analogEnable[0] = 1;
         r.streams[0].deviceIDLow = 1;
         r.streams[0].enable = 1;
         r.streams[1].deviceIDLow = 2;
         r.streams[2].streamType = 9;
     },
     [](Record& r, const Record&) {
         const std::vector<RemoteChannel> channels = ExistingChannels(r);
         ASSERT_EQ(channels.size(), 4u);
         EXPECT_TRUE(channels[0].analogue && channels[0].index == 0);
         EXPECT_TRUE(!channels[1].analogue && channels[1].index == 2 && channels[1].online);
         EXPECT_TRUE(channels[2].index == 3 && !channels[2].online);
         EXPECT_TRUE(channels[3].index == 4 && channels[3].online) << "another stream type counts as online";
     }},
    {"a first IP channel number past the table lists analogue channels only", [](Record& r) {
         r.firstIPChannel = 0xFFFFFFFFu;
         r.analogEnable[63] = 1;
         r.streams[0].deviceIDLow = 1;
     },
     [](Record& r, const Record&) {
         const std::vector<RemoteChannel> channels = ExistingChannels(r);
         ASSERT_EQ(channels.size(), 1u);
         EXPECT_EQ(channels[0].index, 63);
     }},
    {"the already-added test matches each kind by its own fields", nullptr,
     [](Record& r, const Record&) {
         const tagAddDevChannelInfo server = ServerBased(kAddModeIPServer, "10.9.9.9", "lobby-cam", 3);
         const tagAddDevChannelInfo dynrel = ServerBased(kAddModeDynrel, "ddns.example.net", "door-cam", 1);
         ASSERT_EQ(Add(r, Direct("cam.example.lan", 2)), FillResult::Filled);
         ASSERT_EQ(Add(r, server), FillResult::Filled);
         ASSERT_EQ(Add(r, dynrel), FillResult::Filled);
         EXPECT_TRUE(HasAdded(r, Direct("cam.example.lan", 2))) << "a domain counts for a chosen direct channel";
         EXPECT_FALSE(HasAdded(r, Direct("cam.example.lan", 3)));
         EXPECT_FALSE(HasAdded(r, Direct("cam.example.lan", 2, "pw", 8001)));
         EXPECT_TRUE(HasAdded(r, server));
         tagAddDevChannelInfo otherSerial = server;
         SetText(otherSerial.serialNumber, "SN-9");
         EXPECT_FALSE(HasAdded(r, otherSerial)) << "an IP server compares the serial number";
         tagAddDevChannelInfo dynrelOtherSerial = dynrel;
         SetText(dynrelOtherSerial.serialNumber, "SN-9");
         EXPECT_TRUE(HasAdded(r, dynrelOtherSerial)) << "Dynrel does not";
         tagAddDevChannelInfo otherPort = dynrel;
         otherPort.serverPort = 81;
         EXPECT_FALSE(HasAdded(r, otherPort));
         tagAddDevChannelInfo unknown = server;
         unknown.addMode = 1;
         EXPECT_FALSE(HasAdded(r, unknown));
     }},
    {"an add places channels in the chosen order until the table is full", [](Record& r) {
         OccupyAll(r, 0);
         r.streams[10].deviceIDLow = 0;
         r.streams[20].deviceIDLow = 0;
         r.streams[30].deviceIDLow = 0;
     },
     [](Record& r, const Record&) {
         const AddResult result = AddChannels(r, {Direct("10.0.0.5", 1), Direct("10.0.0.5", 1), Direct("10.0.0.6", 1),
                                                  Direct("10.0.0.7", 1), Direct("10.0.0.8", 1)});
         ASSERT_EQ(result.added.size(), 3u) << "the duplicate is dropped and leaves its slot free";
         EXPECT_EQ(result.added[0].slotNumber, 11);
         EXPECT_EQ(result.added[1].slotNumber, 21);
         EXPECT_EQ(std::string(result.added[1].address), "10.0.0.6");
         EXPECT_EQ(result.added[2].slotNumber, 31);
         EXPECT_EQ(result.added[2].deviceChannel, 1);
         EXPECT_EQ(result.firstUnplaced, 4u) << "the fifth did not fit";
     }},
    {"an empty add changes nothing", nullptr,
     [](Record& r, const Record& before) {
         const AddResult result = AddChannels(r, {});
         EXPECT_TRUE(result.added.empty());
         EXPECT_EQ(result.firstUnplaced, 0u);
         EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
     }},
};

TEST(DeviceChannelsTest, FromTheDevicesTableElseFromItsCount)
{
    auto table = std::make_unique<Record>();
    std::memset(table.get(), 0, sizeof(Record));
    table->firstIPChannel = 2;
    table->analogEnable[0] = 1;
    table->streams[0].deviceIDLow = 1;
    const std::vector<DeviceChannel> fromTable = DeviceChannels(table.get(), 9, 33);
    ASSERT_EQ(fromTable.size(), 2u);
    EXPECT_EQ(fromTable[0].number, 33);
    EXPECT_EQ(fromTable[1].number, 34);
    EXPECT_FALSE(fromTable[1].online) << "its online flag is 0";
    const std::vector<DeviceChannel> fromCount = DeviceChannels(nullptr, 3, 1);
    ASSERT_EQ(fromCount.size(), 3u);
    EXPECT_EQ(fromCount[2].number, 3);
    EXPECT_TRUE(fromCount[2].online);
    EXPECT_TRUE(DeviceChannels(nullptr, -4, 1).empty()) << "a negative count lists nothing";
    EXPECT_EQ(DeviceChannels(nullptr, 65535, 1).size(), 64u) << "no more than the recorder's slots";
}

TEST(RecorderLoginTest, TheRecorderIsTheFirstDeviceOrNone)
{
    struct Case
    {
        const char* what;
        std::vector<int> logins;
        int expected;
    };
    const Case cases[] = {
        {"no device: no recorder", {}, -1},
        {"one device", {12}, 12},
        {"the first of several, whatever the others", {4, 9, 1}, 4},
        {"a first device not logged in", {-1, 9}, -1},
    };
    for (const Case& c : cases) {
        std::vector<corvane::AbstractMarbDeviceStruct> devices(c.logins.size());
        for (std::size_t i = 0; i < c.logins.size(); ++i)
            devices[i].UserID = c.logins[i];
        EXPECT_EQ(RecorderLogin(devices), c.expected) << c.what;
    }
    EXPECT_EQ(RecorderLogin(static_cast<corvane::IAbstractMarbDeviceManager*>(nullptr)), -1) << "no manager";
}

INSTANTIATE_TEST_SUITE_P(Rules, IPChannelTableTest, ::testing::ValuesIn(kCases));

}  // namespace ip_channel_table_test
