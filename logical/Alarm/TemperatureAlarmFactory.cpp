#include "logical/Alarm/TemperatureAlarmFactory.h"

#include <ctime>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/ThermalIntelAlarms.h"

namespace corvane {

namespace {

namespace temperature {

constexpr std::size_t kAlarmLevelSlot = 124;  // "Alarm Level:", colon included
constexpr std::size_t kPresetNoSlot = 213;
constexpr std::size_t kRegionNoSlot = 214;
constexpr std::size_t kTriggeringTemperatureSlot = 223;
constexpr std::size_t kCurrentTemperatureSlot = 224;
constexpr std::size_t kAlarmTypeSlot = 225;

constexpr details::DetailsCodeSlot kLevelSlots[] = {{0, 215}, {1, 216}};
constexpr details::DetailsCodeSlot kTypeSlots[] = {{0, 217}, {1, 218}, {2, 219}, {3, 220}};
constexpr details::DetailsCodeSlot kRuleSlots[] = {{0, 222}, {1, 221}};

std::string DetailsLine(int level, int type, int rule, float triggering, float current, int preset,
                        const std::string& regions, int unit)
{
    const std::string& separator = details::DetailsSlot(details::kDetailsSeparatorSlot);
    const std::string unitText = details::TemperatureUnitText(unit);
    return details::LabelledDetails(kPresetNoSlot, std::to_string(preset)) + separator +
           details::LabelledDetails(kRegionNoSlot, regions) + separator + details::DetailsSlot(kAlarmLevelSlot) +
           details::DetailsCodeText(kLevelSlots, level) + separator +
           details::LabelledDetails(kAlarmTypeSlot, details::DetailsCodeText(kTypeSlots, type)) + separator +
           details::DetailsSlot(kCurrentTemperatureSlot) + FloatToString(current) + unitText +
           details::DetailsCodeText(kRuleSlots, rule) + details::DetailsSlot(kTriggeringTemperatureSlot) +
           FloatToString(triggering) + unitText;
}

}  // namespace temperature

}  // namespace

std::string GetAlarmDetails(int level, int type, int rule, float triggeringTemperature, float currentTemperature,
                            int preset, int region, int unit)
{
    return temperature::DetailsLine(level, type, rule, triggeringTemperature, currentTemperature, preset,
                                    std::to_string(region), unit);
}

std::string GetAlarmDetails(int level, int type, int rule, float triggeringTemperature, float currentTemperature,
                            int preset, int region1, int region2, int unit)
{
    return temperature::DetailsLine(level, type, rule, triggeringTemperature, currentTemperature, preset,
                                    std::to_string(region1) + " & " + std::to_string(region2), unit);
}

void CTemperatureAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostTwoPictureReport(this, &CTemperatureAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_THERMOMETRY_ALARM::pPicBuff, &NVX_THERMOMETRY_ALARM::dwPicLen,
                                  &NVX_THERMOMETRY_ALARM::pThermalPicBuff, &NVX_THERMOMETRY_ALARM::dwThermalPicLen);
}

void CTemperatureAlarmFactory::ProduceEIT(RawTemperatrueAlarm& raw)
{
    const NVX_THERMOMETRY_ALARM& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.dwChannel, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, report.dwChannel);
        return;
    }
    const std::time_t now = std::time(nullptr);
    const std::string text = GetAlarmDetails(
        report.byAlarmLevel, report.byAlarmType, report.byAlarmRule, RoundToTenth(report.fRuleTemperature),
        RoundToTenth(report.fCurrTemperature), report.wPresetNo, report.byRuleID, report.byThermometryUnit);
    details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CTemperatureAlarm>(
        channel, now, now, text, raw.picID, raw.picID2, report.wPresetNo, report.byRuleID,
        FloatToString(report.fCurrTemperature)));
    raw.HandOverPictures();
}

}  // namespace corvane
