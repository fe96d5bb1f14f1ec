#include "logical/Alarm/LampAlarmFactory.h"

#include <ctime>

#include "logical/Alarm/EquipmentIntelAlarms.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace lamp {

constexpr details::DetailsCodeSlot kLampStateSlots[] = {{0, 204}, {1, 205}};

}  // namespace lamp

}  // namespace

std::string Lampdetails::GetAlarmDetails(int state)
{
    return details::DetailsCodeText(lamp::kLampStateSlots, state);
}

void CLampAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostOnePictureReport(this, &CLampAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_LAMP_ALARM::pPicData, &NVX_LAMP_ALARM::dwPicDataLen);
}

void CLampAlarmFactory::ProduceEIT(RawLampAlarm& raw)
{
    const NVX_LAMP_ALARM& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.byChannel, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, report.byChannel);
        return;
    }
    const std::time_t now = std::time(nullptr);
    details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CLampIntelAlarm>(
        channel, now, now, Lampdetails::GetAlarmDetails(report.byLampState), raw.picID));
    raw.HandOverPictures();
}

}  // namespace corvane
