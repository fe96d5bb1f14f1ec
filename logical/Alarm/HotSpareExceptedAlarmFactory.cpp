#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"

#include <cstring>
#include <functional>

#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/NoneObjectAlarm.h"

namespace corvane {

void CHotSpareExceptedAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                   unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_HOTSPARE_ALARM)))
        return;
    std::uint32_t stated = 0;
    std::memcpy(&stated, report, sizeof stated);
    if (stated != length)
        return;
    details::PostFixedReport<RawHotSpareExceptionAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer,
        report);
}

void CHotSpareExceptedAlarmFactory::ProduceEIT(const RawHotSpareExceptionAlarm& raw)
{
    details::RaiseDeviceAlarm<CNoneObjectAlarm>(Alarm::AlarmType(2100), details::LoginIDOf(raw.alarmer));
}

}  // namespace corvane
