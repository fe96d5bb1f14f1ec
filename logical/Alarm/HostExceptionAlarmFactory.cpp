#include "logical/Alarm/HostExceptionAlarmFactory.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "logical/Alarm/ExtraInfoAlarm.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

namespace {

// The types by which a host reports that an exception is over.
constexpr std::uint32_t kRestoringExceptionTypes[] = {2, 4, 6, 8, 10, 12, 15, 17, 19, 21};

}  // namespace

void CHostExceptionAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_ALARMHOST_EXCEPTION)))
        return;
    details::PostFixedReport<RawHostExceptionAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CHostExceptionAlarmFactory::ProduceEIT(const RawHostExceptionAlarm& raw)
{
    const std::uint32_t exceptionType = raw.report.dwExceptionType;
    if (std::find(std::begin(kRestoringExceptionTypes), std::end(kRestoringExceptionTypes), exceptionType) !=
        std::end(kRestoringExceptionTypes))
        return;
    details::RaiseDeviceAlarm<CExtraInfoAlarm>(Alarm::AlarmType(1500), details::LoginIDOf(raw.alarmer),
                                               std::to_string(exceptionType));
}

}  // namespace corvane
