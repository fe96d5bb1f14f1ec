#pragma once

#include <cstdint>
#include <optional>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"
#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

// Command 0x1115: a traffic incident (congestion, illegal parking, wrong-way
// driving, ...), its type one bit, becomes an intelligent channel alarm with
// the picture and no details. A type that is no known single bit raises
// nothing; the vehicle control list bit belongs to the TPS reports only.
class CAIDAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawAIDAlarm = CRawPictureAlarmRecord<NVX_AID_ALARM>;
    using CAIDAlarmTask = CAlarmFactoryTask<RawAIDAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawAIDAlarm& raw);
};

namespace details {

// The alarm type of a traffic event: 1 gives 100401, 2 100402, ... 1024
// 100411; the vehicle control list (128, 100408) only when asked. None for
// any other value.
std::optional<Alarm::AlarmType> TrafficEventAlarmType(std::uint32_t eventType, bool withControlList);

}  // namespace details

}  // namespace corvane
