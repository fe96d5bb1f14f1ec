#pragma once

// What the tests of the per-channel event factories (defocus, scene change,
// audio exception, vandal-proof) share: a recorder whose channels 3 and 300 can only be
// told apart by the report's 8-bit and 16-bit channel numbers, and the alarms
// one report raises.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Alarm/AlarmSiteTest.h"

namespace corvane::test {

class ChannelEventFactoryTest : public AlarmSiteTest
{
protected:
    static constexpr int kNarrowChannel = 3;
    static constexpr int kWideChannel = 300;

    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        simsite::DeviceInfo device;
        device.guid = kDeviceGUID;
        device.name = "Recorder";
        device.channels = {{"", kNarrowChannel, "Cam 3"}, {"", kWideChannel, "Cam 300"}};
        ASSERT_TRUE(m_site.AddDevice(kLoginID, device));
    }

    // The alarms begun for a report handed over as the device layer would,
    // with the given length (the buffer always holds the whole record). The
    // alarms are ended afterwards, so the next report begins its own.
    template <class Record>
    std::vector<AlarmEvent> Raise(CBaseAlarmFactory& factory, int command, const Record& report,
                                  unsigned int length = sizeof(Record))
    {
        std::vector<char> buffer(std::max<std::size_t>(length, sizeof(Record)));
        std::memcpy(buffer.data(), &report, sizeof(Record));
        NVX_ALARMER sender = Sender();
        factory.ReceiveRawData(command, &sender, buffer.data(), length);
        std::vector<AlarmEvent> begins;
        for (const AlarmEvent& event : Cycle())
            if (event.kind == AlarmEvent::Begin)
                begins.push_back(event);
        Center().ClearAlarm();
        m_listener.Take();
        return begins;
    }

    // The channel is the 16-bit number unless it is 0, whatever the 8-bit
    // one holds; a channel the device lacks raises nothing.
    template <class Record>
    void ExpectExtendedChannelFirst(CBaseAlarmFactory& factory, int command, const Record& base, long alarmType)
    {
        struct ChannelCase
        {
            std::uint8_t channel;
            std::uint16_t extended;
            int raised;  // 0: none
        };
        const ChannelCase cases[] = {
            {kNarrowChannel, 0, kNarrowChannel},
            {kNarrowChannel, kWideChannel, kWideChannel},
            {0, kWideChannel, kWideChannel},
            {kWideChannel % 256, 0, 0},  // the 8-bit field cannot name channel 300
            {kNarrowChannel, 4, 0},
        };
        for (const ChannelCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "channel " << int(c.channel) << ", extended " << c.extended);
            Record report = base;
            report.byChannel = c.channel;
            report.wChannelEx = c.extended;
            const auto begins = Raise(factory, command, report);
            if (c.raised == 0) {
                EXPECT_TRUE(begins.empty());
                continue;
            }
            ASSERT_EQ(begins.size(), 1u);
            EXPECT_EQ(begins[0].alarmType, alarmType);
            EXPECT_EQ(begins[0].objectType, IAlarm::ObjectChannel);
            EXPECT_EQ(begins[0].objectGUID, ChannelGUID(c.raised));
            EXPECT_EQ(begins[0].deviceGUID, kDeviceGUID);
        }
    }

    // Only a buffer of exactly the record's size is taken; the sender and the
    // buffer must be there.
    template <class Record>
    void ExpectExactLengthOnly(CBaseAlarmFactory& factory, int command, Record report)
    {
        report.byChannel = kNarrowChannel;
        const unsigned int size = sizeof(Record);
        for (const unsigned int length : {0u, size - 1, size + 1, size * 2})
            EXPECT_TRUE(Raise(factory, command, report, length).empty()) << "length " << length;
        NVX_ALARMER sender = Sender();
        factory.ReceiveRawData(command, nullptr, reinterpret_cast<char*>(&report), size);
        factory.ReceiveRawData(command, &sender, nullptr, size);
        EXPECT_TRUE(Cycle().empty());
        EXPECT_EQ(Raise(factory, command, report, size).size(), 1u) << "the same report at its own length";
    }
};

}  // namespace corvane::test
