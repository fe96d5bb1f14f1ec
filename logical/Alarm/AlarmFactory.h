#pragma once

#include "NuvexSDK/AlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1100: the basic device alarm record, exactly 216 bytes. Builds an
// alarm-input alarm, a disk alarm naming the flagged disks, a channel alarm per
// flagged channel, or a device-level alarm, by the record's alarm type.
class CAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawAlarm = CRawAlarmRecord<NVX_ALARMINFO>;
    using CAlarmTask = CAlarmFactoryTask<RawAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawAlarm& raw);
};

// Command 0x4000: the V30 record, exactly 268 bytes, with more channels, disks
// and alarm types; also the road of the alarms the client raises itself.
class CAlarmV30Factory final : public CBaseAlarmFactory
{
public:
    using RawAlarmV30 = CRawAlarmRecord<NVX_ALARMINFO_V30>;
    using CAlarmV30Task = CAlarmFactoryTask<RawAlarmV30>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawAlarmV30& raw);
};

// Command 0x4007: the V40 record, whose fixed part points at a list of channel,
// disk or output numbers. The list is copied on the reporting thread, cut to
// what the copy holds, and every number is checked before it counts.
class CAlarmV40Factory final : public CBaseAlarmFactory
{
public:
    static constexpr unsigned int kDataBufferSize = 2048;

    struct RawAlarmV40
    {
        RawAlarmV40() = default;
        // Copies the record and at most kDataBufferSize bytes of its list; a
        // record without list, or a length shorter than the fixed part, has
        // none (logged).
        RawAlarmV40(std::int32_t command, const NVX_ALARMER& alarmer, const NVX_ALARMINFO_V40& info,
                    unsigned int length);

        // Entries of the copied list.
        std::uint32_t EntryCount() const { return dataLength / sizeof(std::uint32_t); }

        std::int32_t command = 0;
        NVX_ALARMER alarmer{};
        NVX_ALARMINFO_V40 alarmInfo{};
        std::uint32_t data[kDataBufferSize / sizeof(std::uint32_t)] = {};
        unsigned int dataLength = 0;
    };
    using CAlarmV40Task = CAlarmFactoryTask<RawAlarmV40>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawAlarmV40& raw);
};

}  // namespace corvane
