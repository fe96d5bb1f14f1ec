#pragma once

// What the tests of the device-level factories (storage, alarm hosts,
// matrices, intercoms, GPS, auxiliary inputs, clusters) share: an alarm host
// of the site with channels, zones and wireless and help inputs, the alarm
// texts in English, and the alarms one report begins.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "logical/Alarm/AlarmTranslation.h"

namespace corvane::test {

class DeviceAlarmFactoryTest : public AlarmSiteTest
{
protected:
    static constexpr const char* kDeviceName = "Office Host";

    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        FillAlarmTranslations([](AlarmTextContext, const char* source) { return std::string(source); });
        simsite::DeviceInfo device;
        device.guid = kDeviceGUID;
        device.name = kDeviceName;
        device.id = 31;
        device.address = "10.0.0.31";
        device.port = 8000;
        device.channels = {{"", 1, "Cam 1"}, {"", 2, "Cam 2"}, {"", 40, "IP Cam 40"}};
        device.zones = {{"", 0, "Zone 0"}, {"", 3, "Zone 3"}};
        // Two wireless inputs share number 3, as devices may number them.
        simsite::ElementInfo wireless1{"ai-w1", 1, "Wireless 1"}, wireless3a{"ai-w3a", 3, "Wireless 3a"},
            wireless3b{"ai-w3b", 3, "Wireless 3b"}, help{"ai-help", 9, "Help"};
        wireless1.type = wireless3a.type = wireless3b.type = DevicePlugins::CMarbDeviceManager::kWirelessAlarmInputType;
        help.type = DevicePlugins::CMarbDeviceManager::kHelpAlarmInputType;
        device.alarmInputs = {wireless1, wireless3a, wireless3b, help};
        ASSERT_TRUE(m_site.AddDevice(kLoginID, device));
    }

    // The alarms begun for the bytes handed over as the device layer would,
    // told the given length; the alarms are ended afterwards.
    std::vector<AlarmEvent> RaiseBytes(CBaseAlarmFactory& factory, int command, std::vector<char> bytes,
                                       unsigned int length, int loginID = kLoginID)
    {
        NVX_ALARMER sender = Sender(loginID);
        factory.ReceiveRawData(command, &sender, bytes.empty() ? nullptr : bytes.data(), length);
        std::vector<AlarmEvent> begins = BeginsOf(Cycle());
        Center().ClearAlarm();
        m_listener.Take();
        return begins;
    }

    // The record in a buffer of the given length (cut or padded with zeros).
    template <class Record>
    std::vector<AlarmEvent> Raise(CBaseAlarmFactory& factory, int command, const Record& report,
                                  unsigned int length = sizeof(Record), int loginID = kLoginID)
    {
        std::vector<char> bytes(length);
        // An empty buffer has no storage to copy into.
        std::copy_n(reinterpret_cast<const char*>(&report), std::min<std::size_t>(length, sizeof(Record)),
                    bytes.begin());
        return RaiseBytes(factory, command, std::move(bytes), length, loginID);
    }

    // A buffer one byte short of the record raises nothing, the record's
    // length (and a longer buffer, unless exact) one alarm; no sender, no
    // buffer: nothing.
    template <class Record>
    void ExpectShortBufferDropped(CBaseAlarmFactory& factory, int command, const Record& report, bool exact = false)
    {
        const unsigned int size = sizeof(Record);
        EXPECT_TRUE(Raise(factory, command, report, 0).empty());
        EXPECT_TRUE(Raise(factory, command, report, size - 1).empty()) << "one byte short";
        EXPECT_EQ(Raise(factory, command, report, size).size(), 1u) << "the whole record";
        EXPECT_EQ(Raise(factory, command, report, size + 8).size(), exact ? 0u : 1u) << "more than the record";
        Record copy = report;
        NVX_ALARMER sender = Sender();
        factory.ReceiveRawData(command, nullptr, reinterpret_cast<char*>(&copy), size);
        factory.ReceiveRawData(command, &sender, nullptr, size);
        EXPECT_TRUE(Cycle().empty());
    }

    static std::string ChannelOf(const simsite::CSite& site, int number)
    {
        const auto device = site.FindDeviceByGUID(kDeviceGUID);
        for (const auto& channel : device->channels)
            if (channel.number == number)
                return channel.guid;
        return {};
    }

    template <std::size_t N>
    static void Fill(char (&field)[N], const std::string& text)
    {
        std::memcpy(field, text.data(), std::min(N, text.size()));
    }
};

}  // namespace corvane::test
