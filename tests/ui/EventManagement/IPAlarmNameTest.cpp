#include "ui/EventManagement/IPAlarmName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NuvexSDK/EventRecords.h"

namespace ip_alarm_name_test {

using namespace Corvane;

// Binds IP device `device` to channel index `index` of a V40 group.
void Bind(tagNVX_IPPARACFG_V40& config, int index, int device)
{
    config.streams[index].deviceIDLow = static_cast<std::uint8_t>(device & 0xFF);
    config.streams[index].deviceIDHigh = static_cast<std::uint8_t>(device >> 8);
}

NVX_IPALARMOUTINFO OldOut(int device, int output)
{
    NVX_IPALARMOUTINFO alarm{};
    alarm.byIPID = static_cast<std::uint8_t>(device);
    alarm.byAlarmOut = static_cast<std::uint8_t>(output);
    return alarm;
}

NVX_IPALARMININFO OldIn(int device, int input)
{
    NVX_IPALARMININFO alarm{};
    alarm.byIPID = static_cast<std::uint8_t>(device);
    alarm.byAlarmIn = static_cast<std::uint8_t>(input);
    return alarm;
}

tagNVX_IPALARMOUTINFO_V40 Out(std::uint32_t device, std::uint32_t output)
{
    tagNVX_IPALARMOUTINFO_V40 alarm{};
    alarm.dwIPID = device;
    alarm.dwAlarmOut = output;
    return alarm;
}

class IPAlarmNameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Group 0: device 2 on channel 1, device 261 on channel 2, device 262
        // on channel 4, device 5 on channels 7 and 9. Group 1: device 5 on
        // channel 3 (IP channel 67), device 6 on channel 11 (IP channel 75).
        Bind(*m_group0, 0, 2);
        Bind(*m_group0, 1, 261);
        Bind(*m_group0, 3, 262);
        Bind(*m_group0, 6, 5);
        Bind(*m_group0, 8, 5);
        Bind(*m_group1, 2, 5);
        Bind(*m_group1, 10, 6);
        m_older->struIPChanInfo[0].byIPID = 2;
        m_older->struIPChanInfo[4].byIPID = 5;
        m_older->struIPChanInfo[31].byIPID = 9;
    }

    // 50 KB apiece: on the heap.
    std::unique_ptr<tagNVX_IPPARACFG_V40> m_group0 = std::make_unique<tagNVX_IPPARACFG_V40>();
    std::unique_ptr<tagNVX_IPPARACFG_V40> m_group1 = std::make_unique<tagNVX_IPPARACFG_V40>();
    std::unique_ptr<tagNVX_IPPARACFG_V31> m_older = std::make_unique<tagNVX_IPPARACFG_V31>();
};

TEST_F(IPAlarmNameTest, SearchFormsNameTheFirstChannelThatCarriesTheDevice)
{
    tagNVX_IPPARACFG_V40* group0 = m_group0.get();
    const tagNVX_IPPARACFG_V40& group1 = *m_group1;
    const struct
    {
        const char* what;
        std::function<std::string()> name;
        std::string expected;
    } cases[] = {
        {"the first of two channels wins", [&] { return GetIPAlarmOutName(*group0, Out(5, 2), 0); }, "D7->2"},
        {"a group without the device answers empty", [&] { return GetIPAlarmOutName(*group0, Out(6, 2), 0); }, ""},
        {"channels of group 1 count from 65", [&] { return GetIPAlarmOutName(group1, Out(6, 2), 1); }, "D75->2"},
        {"the first match in group 1", [&] { return GetIPAlarmOutName(group1, Out(5, 2), 1); }, "D67->2"},
        {"a 16-bit device number compared whole", [&] { return GetIPAlarmOutName(*group0, Out(261, 1), 0); }, "D2->1"},
        {"a 32-bit device number beyond 16 bits is nobody's",
         [&] { return GetIPAlarmOutName(*group0, Out(0x10005, 1), 0); }, ""},
        {"32-bit output numbers print signed", [&] { return GetIPAlarmOutName(*group0, Out(5, 0xFFFFFFFF), 0); },
         "D7->-1"},
        {"a negative group names nothing", [&] { return GetIPAlarmOutName(*group0, Out(5, 2), -1); }, ""},
        {"older alarm on a V40 group", [&] { return GetIPAlarmOutName(group0, OldOut(5, 3)); }, "D7->3"},
        {"older alarm: device 6 is not device 262's low byte", [&] { return GetIPAlarmOutName(group0, OldOut(6, 3)); },
         ""},
        {"older input: the same", [&] { return GetIPAlarmInName(group0, OldIn(6, 3)); }, ""},
        {"older alarm, no record", [&] { return GetIPAlarmOutName(nullptr, OldOut(5, 3)); }, ""},
        {"input on a V40 group", [&] { return GetIPAlarmInName(group0, OldIn(2, 4)); }, "D1<-4"},
        {"input on the older record", [&] { return GetIPAlarmInName(*m_older, OldIn(2, 4)); }, "D1<-4"},
        {"output on the older record", [&] { return GetIPAlarmOutName(*m_older, OldOut(5, 1)); }, "D5->1"},
        {"the older record's last channel", [&] { return GetIPAlarmOutName(*m_older, OldOut(9, 255)); }, "D32->255"},
        {"a device no older channel carries", [&] { return GetIPAlarmInName(*m_older, OldIn(7, 1)); }, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name(), c.expected) << c.what;
}

TEST_F(IPAlarmNameTest, DeviceNumberZeroNamesNothingThoughEmptyChannelsCarryIt)
{
    tagNVX_IPPARACFG_V40* group0 = m_group0.get();
    EXPECT_EQ(GetIPAlarmOutName(*group0, Out(0, 1), 0), "");
    EXPECT_EQ(GetIPAlarmOutName(group0, OldOut(0, 1)), "");
    EXPECT_EQ(GetIPAlarmInName(group0, OldIn(0, 1)), "");
    EXPECT_EQ(GetIPAlarmOutName(*m_older, OldOut(0, 1)), "");
    EXPECT_EQ(GetIPAlarmInName(*m_older, OldIn(0, 1)), "");
    EXPECT_EQ(GetStornixIPAlarmOutName(group0, Out(0, 1)), "");
    EXPECT_EQ(GetStornixIPAlarmOutName(group0, OldOut(0, 1)), "");
    EXPECT_EQ(GetStornixIPAlarmInName(group0, OldIn(0, 1)), "");
}

// The PC recorder numbers its IP devices like its channels: every device
// number an IP channel can carry (16 bits) is named, 64 and above 255 too.
TEST_F(IPAlarmNameTest, PcRecorderFormsNameEveryDeviceNumberAChannelCanCarry)
{
    tagNVX_IPPARACFG_V40* noRecord = nullptr;
    const struct
    {
        const char* what;
        std::function<std::string()> name;
        std::string expected;
    } cases[] = {
        {"device 63", [&] { return GetStornixIPAlarmOutName(noRecord, Out(63, 1)); }, "D63->1"},
        {"device 64", [&] { return GetStornixIPAlarmOutName(noRecord, Out(64, 1)); }, "D64->1"},
        {"device 300", [&] { return GetStornixIPAlarmOutName(noRecord, Out(300, 2)); }, "D300->2"},
        {"the largest 16-bit device", [&] { return GetStornixIPAlarmOutName(noRecord, Out(65535, 1)); }, "D65535->1"},
        {"beyond 16 bits", [&] { return GetStornixIPAlarmOutName(noRecord, Out(65536, 1)); }, ""},
        {"all bits set", [&] { return GetStornixIPAlarmOutName(noRecord, Out(0xFFFFFFFF, 1)); }, ""},
        {"older output, device 64", [&] { return GetStornixIPAlarmOutName(noRecord, OldOut(64, 3)); }, "D64->3"},
        {"older output, device 255", [&] { return GetStornixIPAlarmOutName(noRecord, OldOut(255, 3)); }, "D255->3"},
        {"older input, device 200", [&] { return GetStornixIPAlarmInName(noRecord, OldIn(200, 1)); }, "D200<-1"},
        {"the record is not read", [&] { return GetStornixIPAlarmOutName(m_group0.get(), OldOut(7, 1)); }, "D7->1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name(), c.expected) << c.what;
}

}  // namespace ip_alarm_name_test
