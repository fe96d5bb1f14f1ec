#pragma once

#include <cstdint>
#include <string>

#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 100: a report of a panel-brand intrusion panel, a text
// "device_flag_zone#n_details_time". Its text ends at its NUL or its length.
// Raises a zone event (flag "1") or a device event of the panel.
class CFerrantAlarmFactory final : public CBaseAlarmFactory
{
public:
    struct RawFerrantAlarm
    {
        std::int32_t command = 0;
        std::string text;
    };
    using CFerrantAlarmTask = CAlarmFactoryTask<RawFerrantAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawFerrantAlarm& raw);
};

}  // namespace corvane
