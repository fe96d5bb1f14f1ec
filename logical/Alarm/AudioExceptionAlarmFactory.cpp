#include "logical/Alarm/AudioExceptionAlarmFactory.h"

#include <functional>
#include <iterator>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

// By exception kind 1 to 3: the audio input failed, its level rose sharply,
// its level fell sharply.
constexpr Alarm::AlarmType kAudioExceptionAlarmTypes[] = {Alarm::AlarmType(1201), Alarm::AlarmType(1202),
                                                          Alarm::AlarmType(1203)};

}  // namespace

void CAudioExceptionAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(NVX_AUDIOEXCEPTION_ALARM)))
        return;
    details::PostFixedReport<RawAudioExceptionAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CAudioExceptionAlarmFactory::ProduceEIT(const RawAudioExceptionAlarm& raw)
{
    const NVX_AUDIOEXCEPTION_ALARM& report = raw.report;
    const unsigned int kind = report.byAlarmType;
    if (kind == 0 || kind > std::size(kAudioExceptionAlarmTypes))
        return;
    details::RaiseChannelAlarm(kAudioExceptionAlarmTypes[kind - 1],
                               details::ReportChannelNo(report.wChannelEx, report.byChannel),
                               details::LoginIDOf(raw.alarmer));
}

}  // namespace corvane
