#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"

#include <ctime>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/TrafficIntelAlarms.h"

namespace corvane {

namespace {

namespace vehicle_list {

constexpr std::uint8_t kBlockList = 1;
constexpr std::uint8_t kAllowList = 0;
constexpr std::size_t kPlateNoSlot = 83;

}  // namespace vehicle_list

}  // namespace

std::string details::GetAlarmDetails(const std::string& plate, int, int)
{
    return DetailsSlot(vehicle_list::kPlateNoSlot) + ": " + plate + " ";
}

void CBlackWhiteListWithPicAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                        unsigned int length)
{
    details::PostOnePictureReport(this, &CBlackWhiteListWithPicAlarmFactory::ProduceEIT, command, alarmer, report,
                                  length, &NVX_VEHICLE_LIST_ALARM::pPicData, &NVX_VEHICLE_LIST_ALARM::dwPicLen);
}

void CBlackWhiteListWithPicAlarmFactory::ProduceEIT(RawBlackWhiteListWithPicAlarm& raw)
{
    using namespace vehicle_list;
    const NVX_VEHICLE_LIST_ALARM& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.dwChannel, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kYarbLogger, report.dwChannel);
        return;
    }
    if (report.byListFlag != kBlockList && report.byListFlag != kAllowList)
        return;
    const std::time_t now = std::time(nullptr);
    const std::string text = details::GetAlarmDetails(details::DeviceText(details::ReportFieldText(report.sPlate)),
                                                      report.byVehicleColor, report.byVehicleType);
    channel.ChannelName.clear();
    if (report.byListFlag == kBlockList)
        details::PushToAlarmCenter(
            details::NewFixedTypeChannelAlarm<CBlackListIntelAlarm>(channel, now, now, text, raw.picID));
    else
        details::PushToAlarmCenter(
            details::NewFixedTypeChannelAlarm<CWhiteListIntelAlarm>(channel, now, now, text, raw.picID));
    raw.HandOverPictures();
}

}  // namespace corvane
