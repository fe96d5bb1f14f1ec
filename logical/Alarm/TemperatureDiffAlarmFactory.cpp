#include "logical/Alarm/TemperatureDiffAlarmFactory.h"

#include <ctime>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"
#include "logical/Alarm/ThermalIntelAlarms.h"

namespace corvane {

void CTemperatureDiffAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostTwoPictureReport(this, &CTemperatureDiffAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_THERMOMETRY_DIFF_ALARM::pPicBuff, &NVX_THERMOMETRY_DIFF_ALARM::dwPicLen,
                                  &NVX_THERMOMETRY_DIFF_ALARM::pThermalPicBuff,
                                  &NVX_THERMOMETRY_DIFF_ALARM::dwThermalPicLen);
}

void CTemperatureDiffAlarmFactory::ProduceEIT(RawTemperatrueDiffAlarm& raw)
{
    const NVX_THERMOMETRY_DIFF_ALARM& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.dwChannel, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, report.dwChannel);
        return;
    }
    const std::time_t now = std::time(nullptr);
    const std::string text =
        GetAlarmDetails(report.byAlarmLevel, report.byAlarmType, report.byAlarmRule,
                        RoundToTenth(report.fRuleTemperatureDiff), RoundToTenth(report.fCurTemperatureDiff),
                        report.wPresetNo, report.byRuleID1, report.byRuleID2, report.byThermometryUnit);
    details::PushToAlarmCenter(
        details::NewFixedTypeChannelAlarm<CTemperatureDiffAlarm>(channel, now, now, text, raw.picID, raw.picID2));
    raw.HandOverPictures();
}

}  // namespace corvane
