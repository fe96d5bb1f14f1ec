#include "logical/Alarm/SceneChangeAlarmFactory.h"

#include <functional>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

constexpr Alarm::AlarmType kSceneChangeAlarmType = Alarm::AlarmType(1102);

}  // namespace

void CSceneChangeAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(NVX_SCENECHANGE_ALARM)))
        return;
    details::PostFixedReport<RawSceneChangeAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CSceneChangeAlarmFactory::ProduceEIT(const RawSceneChangeAlarm& raw)
{
    details::RaiseChannelAlarm(kSceneChangeAlarmType,
                               details::ReportChannelNo(raw.report.wChannelEx, raw.report.byChannel),
                               details::LoginIDOf(raw.alarmer));
}

}  // namespace corvane
