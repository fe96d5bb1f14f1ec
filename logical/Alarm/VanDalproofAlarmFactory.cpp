#include "logical/Alarm/VanDalproofAlarmFactory.h"

#include <ctime>
#include <functional>

#include "libFoundry/Log.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"

namespace corvane {

namespace {

constexpr Alarm::AlarmType kVanDalproofAlarmType = Alarm::AlarmType(100901);

}  // namespace

void CVanDalproofAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(NVX_VANDALPROOF_ALARM)))
        return;
    details::PostFixedReport<RawVanDalproofAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CVanDalproofAlarmFactory::ProduceEIT(const RawVanDalproofAlarm& raw)
{
    const unsigned int channelNo = raw.report.byChannel;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, channelNo, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, channelNo);
        return;
    }
    const std::time_t now = std::time(nullptr);
    details::PushToAlarmCenter(details::NewChannelRecordAlarm<CChannelIntelAlarm>(
        kVanDalproofAlarmType, channel, now, now, IAlarm::kNoneID, IAlarm::kNoneID));
}

}  // namespace corvane
