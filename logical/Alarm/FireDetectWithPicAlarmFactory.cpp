#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"

#include <ctime>
#include <vector>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/ThermalIntelAlarms.h"

namespace corvane {

namespace {

namespace fire {

constexpr std::uint8_t kFire = 0;
constexpr std::uint8_t kSmoke = 1;
constexpr std::uint8_t kSmokeAndFire = 2;

// The channel GUID of the sub-channel a scanning device names; none when it
// does not scan or has no such channel.
std::vector<std::string> SubChannelIDs(const NVX_FIREDETECTION_ALARM& report, int loginID)
{
    AbstractChannelStruct subChannel;
    if (report.byFireScanWaitMode == 0 || !details::FindAlarmChannel(subChannel, report.dwSubChannel, loginID))
        return {};
    return {subChannel.ChannelGUID};
}

}  // namespace fire

}  // namespace

std::string SmokeFireDetails::GetAlarmDetails(int)
{
    return " ";
}

void CFireDetectWithPicAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                    unsigned int length)
{
    auto task = details::NewWholeReportTask(this, &CFireDetectWithPicAlarmFactory::ProduceEIT, command, alarmer, report,
                                            length);
    if (!task)
        return;
    RawFireDetectWithPicAlarm& raw = task->Record();
    NVX_FIREDETECTION_ALARM& copy = raw.report;
    // The second picture comes only with a first one.
    if (copy.dwPicDataLen != 0)
        details::StoreReportPictures(copy.pBuffer, copy.dwPicDataLen, copy.pVisiblePicBuf, copy.dwVisiblePicLen,
                                     raw.picID, raw.picID2);
    copy.pBuffer = copy.pVisiblePicBuf = nullptr;
    details::PostAlarmFactoryTask(std::move(task));
}

void CFireDetectWithPicAlarmFactory::ProduceEIT(RawFireDetectWithPicAlarm& raw)
{
    using namespace fire;
    const NVX_FIREDETECTION_ALARM& report = raw.report;
    const int loginID = details::LoginIDOf(raw.alarmer);
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, details::ReportChannelNo(report.wChannelEx, report.byChannel), loginID))
        return;
    const std::time_t now = std::time(nullptr);
    const std::string text = SmokeFireDetails::GetAlarmDetails(report.bySubKind);
    switch (report.bySubKind) {
        case kFire:
            details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CFireDetectionIntelAlarm>(
                channel, now, now, text, raw.picID, SubChannelIDs(report, loginID), raw.picID2,
                report.byFireScanWaitMode));
            break;
        case kSmoke:
            details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CSmokeDetectionIntelAlarm>(
                channel, now, now, text, raw.picID, raw.picID2));
            break;
        case kSmokeAndFire:
            details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CSmokeFireDetectionIntelAlarm>(
                channel, now, now, text, raw.picID, raw.picID2));
            break;
        default:
            return;
    }
    raw.HandOverPictures();
}

}  // namespace corvane
