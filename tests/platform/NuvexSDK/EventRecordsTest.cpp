#include "NuvexSDK/EventRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// Each row puts wire bytes at an offset of a zeroed record and reads them
// back through the named field: the field sits where devices put it and
// reads them in their byte order.
namespace event_records_test {

using Raw = std::vector<std::uint8_t>;

struct LayoutRow
{
    const char* what;
    std::size_t size;  // of the record as devices send it
    std::size_t declared;
    std::size_t offset;
    Raw bytes;
    long long expected;
    std::function<long long(const Raw&)> read;
};

template <class Record, class Get>
LayoutRow Row(const char* what, std::size_t size, std::size_t offset, Raw bytes, long long expected, Get get)
{
    return {what, size, sizeof(Record), offset, std::move(bytes), expected, [get](const Raw& raw) {
                const auto record = std::make_unique<Record>();
                std::memcpy(record.get(), raw.data(), sizeof(Record));
                return static_cast<long long>(get(*record));
            }};
}

std::vector<LayoutRow> Rows()
{
    using Device = NVX_DEVICECFG_V40;
    using Holiday = tagNVX_HOLIDAY_HANDLE;
    using VideoOut = NVX_VIDEOOUT_V30;
    using IPV40 = tagNVX_IPPARACFG_V40;
    using IPV31 = tagNVX_IPPARACFG_V31;
    using OutList = tagNVX_IPALARMOUTCFG_V40;
    using OldOutList = NVX_IPALARMOUTCFG;
    using Picture = NVX_PICCFG_V40;
    using Face = tagNVX_DETECT_FACE;
    using Aux = tagNVX_IPC_AUX_ALARMCFG;
    using Pir = tagNVX_IPC_PIR_ALARMCFG_EX;
    using Vca = tagNVX_VCA_DETECTION_CFG_V40;
    constexpr std::size_t kMotion = 33788;
    return {
        Row<Device>("device: local alarm inputs", 180, 116, {7}, 7, [](const Device& r) { return r.byAlarmInPortNum; }),
        Row<Device>("device: local alarm outputs", 180, 117, {4}, 4,
                    [](const Device& r) { return r.byAlarmOutPortNum; }),
        Row<Device>("device: analog channels", 180, 124, {16}, 16, [](const Device& r) { return r.byChanNum; }),
        Row<Device>("device: first analog channel", 180, 125, {1}, 1, [](const Device& r) { return r.byStartChan; }),
        Row<Device>("device: IP channels, low byte", 180, 131, {0x10}, 0x10,
                    [](const Device& r) { return r.IPChannelCount(); }),
        Row<Device>("device: IP channels, high byte", 180, 170, {0x02}, 0x200,
                    [](const Device& r) { return r.IPChannelCount(); }),
        Row<Device>("device: type 2301", 180, 138, {0xFD, 0x08}, 2301, [](const Device& r) { return r.wDevType; }),
        Row<Holiday>("holiday: first slot's start hour", 276, 4, {8}, 8,
                     [](const Holiday& r) { return r.struAlarmTime[0].byStartHour; }),
        Row<Holiday>("holiday: eighth slot's stop minute", 276, 35, {45}, 45,
                     [](const Holiday& r) { return r.struAlarmTime[7].byStopMin; }),
        Row<VideoOut>("video out: tampering's format byte", 1372, 4, {1}, 1,
                      [](const VideoOut& r) { return r.byOutFormat; }),
        Row<VideoOut>("video out: motion's format byte", 1372, 14, {2}, 2,
                      [](const VideoOut& r) { return r.byVideoFormat; }),
        Row<IPV40>("IP channels: group count", 50792, 4, {3, 0, 0, 0}, 3, [](const IPV40& r) { return r.group; }),
        Row<IPV40>("IP channels: first digital channel", 50792, 16, {0x21, 0x01, 0, 0}, 0x121,
                   [](const IPV40& r) { return r.firstIPChannel; }),
        Row<IPV40>("IP channels: last channel's device, low byte", 50792, 19028 + 496 * 63 + 5, {0x05}, 5,
                   [](const IPV40& r) { return r.streams[63].IPDeviceID(); }),
        Row<IPV40>("IP channels: first channel's device, high byte", 50792, 19028 + 7, {0x01}, 256,
                   [](const IPV40& r) { return r.streams[0].IPDeviceID(); }),
        Row<IPV31>("older IP channels: last channel's device", 10660, 9508 + 36 * 31 + 1, {9}, 9,
                   [](const IPV31& r) { return r.struIPChanInfo[31].byIPID; }),
        Row<NVX_ALARMOUTCFG_V30>("alarm output: size word", 280, 0, {0x18, 0x01}, 280,
                                 [](const NVX_ALARMOUTCFG_V30& r) { return r.dwSize; }),
        Row<OutList>("IP alarm outputs: count", 164104, 4, {0x00, 0x10}, 4096,
                     [](const OutList& r) { return r.dwCurIPAlarmOutNum; }),
        Row<OutList>("IP alarm outputs: last entry's device", 164104, 8 + 40 * 4095, {0x2C, 0x01}, 300,
                     [](const OutList& r) { return r.struIPAlarmOutInfo[4095].dwIPID; }),
        Row<OutList>("IP alarm outputs: last entry's output", 164104, 8 + 40 * 4095 + 4, {2}, 2,
                     [](const OutList& r) { return r.struIPAlarmOutInfo[4095].dwAlarmOut; }),
        Row<OldOutList>("older IP alarm outputs: last entry's device", 1284, 4 + 20 * 63, {6}, 6,
                        [](const OldOutList& r) { return r.struIPAlarmOutInfo[63].byIPID; }),
        Row<OldOutList>("older IP alarm outputs: last entry's output", 1284, 4 + 20 * 63 + 1, {3}, 3,
                        [](const OldOutList& r) { return r.struIPAlarmOutInfo[63].byAlarmOut; }),
        Row<Picture>("picture: video loss handle type", 77140, 164 + 4, {0x0C}, 0x0C,
                     [](const Picture& r) { return r.struVILost.dwHandleType; }),
        Row<Picture>("picture: video loss schedule", 77140, 164 + 16524, {23}, 23,
                     [](const Picture& r) { return r.struVILost.struAlarmTime[0][0].byStartHour; }),
        Row<Picture>("picture: motion grid, row 17 column 21", 77140, kMotion + 96 * 17 + 21, {1}, 1,
                     [](const Picture& r) { return r.struMotion.byMotionScope[17][21]; }),
        Row<Picture>("picture: motion sensitivity", 77140, kMotion + 6144, {0xFF}, 0xFF,
                     [](const Picture& r) { return r.struMotion.byMotionSensitive; }),
        Row<Picture>("picture: motion day/night end second", 77140, kMotion + 6162, {30}, 30,
                     [](const Picture& r) { return r.struMotion.struEndTime.bySecond; }),
        Row<Picture>("picture: last expert area's height", 77140, kMotion + 6168 + 52 * 23 + 16, {0, 0, 0, 0x3F}, 50,
                     [](const Picture& r) { return static_cast<int>(r.struMotion.struArea[23].fHeight * 100); }),
        Row<Picture>(
            "picture: last expert area's night sensitivity", 77140, kMotion + 6168 + 52 * 23 + 37, {4}, 4,
            [](const Picture& r) { return r.struMotion.struArea[23].struSet[NVX_MOTION_SET_NIGHT].bySensitivity; }),
        Row<Picture>("picture: motion enable", 77140, kMotion + 7476, {1}, 1,
                     [](const Picture& r) { return r.struMotion.byEnableHandleMotion; }),
        Row<Picture>("picture: motion configuration mode", 77140, kMotion + 7478, {1}, 1,
                     [](const Picture& r) { return r.struMotion.byConfigurationMode; }),
        Row<Picture>("picture: motion handle type", 77140, kMotion + 7480, {0x08}, 0x08,
                     [](const Picture& r) { return r.struMotion.dwHandleType; }),
        Row<Picture>("picture: motion's last alarm output", 77140, kMotion + 7488 + 4 * 4127, {0x1F, 0x10}, 4127,
                     [](const Picture& r) { return r.struMotion.dwRelAlarmOut[4127]; }),
        Row<Picture>("picture: motion schedule, day 6 slot 7", 77140, kMotion + 24000 + 4 * (6 * 8 + 7) + 2, {24}, 24,
                     [](const Picture& r) { return r.struMotion.struAlarmTime[6][7].byStopHour; }),
        Row<Picture>("picture: motion's last record channel", 77140, kMotion + 24228 + 4 * 511, {0, 2}, 512,
                     [](const Picture& r) { return r.struMotion.dwRelRecordChan[511]; }),
        Row<Picture>("picture: tampering area width", 77140, 60192 + 8, {0xC0, 0x02}, 704,
                     [](const Picture& r) { return r.struHideAlarm.wHideAlarmAreaWidth; }),
        Row<Picture>("picture: tampering schedule", 77140, 60192 + 16532 + 1, {15}, 15,
                     [](const Picture& r) { return r.struHideAlarm.struAlarmTime[0][0].byStartMin; }),
        Row<Face>("face: enable", 892, 4, {1}, 1, [](const Face& r) { return r.byEnableDetectFace; }),
        Row<Face>("face: sensitivity", 892, 5, {3}, 3, [](const Face& r) { return r.byDetectSensitive; }),
        Row<Face>("face: dynamic analysis", 892, 6, {1}, 1, [](const Face& r) { return r.byEnableDisplay; }),
        Row<Face>("face: handle type", 892, 8, {0x0C}, 0x0C, [](const Face& r) { return r.dwHandleType; }),
        Row<Face>("face: alarm-output count", 892, 16, {2}, 2, [](const Face& r) { return r.dwRelAlarmOutChanNum; }),
        Row<Face>("face: last alarm output", 892, 20 + 4 * 63, {64}, 64,
                  [](const Face& r) { return r.dwRelAlarmOut[63]; }),
        Row<Face>("face: schedule", 892, 340 + 4 * 55 + 3, {59}, 59,
                  [](const Face& r) { return r.struAlarmTime[6][7].byStopMin; }),
        Row<Face>("face: record-channel maximum", 892, 564, {0, 1}, 256,
                  [](const Face& r) { return r.dwMaxRecordChanNum; }),
        Row<Face>("face: last record channel", 892, 572 + 4 * 63, {65}, 65,
                  [](const Face& r) { return r.dwRelRecordChan[63]; }),
        Row<Aux>("auxiliary alarms: last entry's type", 15332, 4 + 1908 * 7, {1}, 1,
                 [](const Aux& r) { return r.struAlarm[7].byAlarmType; }),
        Row<Aux>("auxiliary alarms: last entry's record", 15332, 4 + 1908 * 7 + 4, {'P'}, 'P',
                 [](const Aux& r) { return r.struAlarm[7].byAlarm[0]; }),
        Row<Pir>("PIR: enable", 1888, 32, {1}, 1, [](const Pir& r) { return r.byAlarmHandle; }),
        Row<Pir>("PIR: handle type", 1888, 36, {0x04}, 4, [](const Pir& r) { return r.dwHandleType; }),
        Row<Pir>("PIR: last alarm output", 1888, 40 + 95, {1}, 1, [](const Pir& r) { return r.byRelAlarmOut[95]; }),
        Row<Pir>("PIR: last record channel", 1888, 136 + 63, {1}, 1,
                 [](const Pir& r) { return r.byRelRecordChan[63]; }),
        Row<Pir>("PIR: schedule", 1888, 200, {6}, 6, [](const Pir& r) { return r.struAlarmTime[0][0].byStartHour; }),
        Row<Vca>("VCA: enable", 31876, 4, {1}, 1, [](const Vca& r) { return r.byEnable; }),
        Row<Vca>("VCA: schedule", 31876, 8, {7}, 7, [](const Vca& r) { return r.struAlarmTime[0][0].byStartHour; }),
        Row<Vca>("VCA: handle type", 31876, 232, {0x08}, 8, [](const Vca& r) { return r.dwHandleType; }),
        Row<Vca>("VCA: alarm-output count", 31876, 236, {3}, 3, [](const Vca& r) { return r.dwMaxRelAlarmOutChanNum; }),
        Row<Vca>("VCA: first alarm output", 31876, 240, {33}, 33, [](const Vca& r) { return r.dwRelAlarmOut[0]; }),
        Row<Vca>("VCA: first record channel", 31876, 16756, {2}, 2, [](const Vca& r) { return r.dwRelRecordChan[0]; }),
        Row<tagNVX_PTZ_LOCKCFG>("PTZ lock: lock byte", 128, 4, {1}, 1,
                                [](const tagNVX_PTZ_LOCKCFG& r) { return r.byWorkMode; }),
    };
}

TEST(EventRecordsTest, NamedFieldsReadTheWireBytesWhereDevicesPutThem)
{
    for (const LayoutRow& row : Rows()) {
        EXPECT_EQ(row.declared, row.size) << row.what;
        Raw raw(row.declared, 0);
        ASSERT_LE(row.offset + row.bytes.size(), raw.size()) << row.what;
        std::copy(row.bytes.begin(), row.bytes.end(), raw.begin() + static_cast<std::ptrdiff_t>(row.offset));
        EXPECT_EQ(row.read(raw), row.expected) << row.what;
    }
}

}  // namespace event_records_test
