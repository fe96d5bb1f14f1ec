#include "logical/Alarm/TPSAlarmFactory.h"

#include <optional>

#include "logical/Alarm/AIDAlarmFactory.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace tps {

constexpr std::uint8_t kTpsPictureTypes[] = {1, 2};

}  // namespace tps

}  // namespace

void CTPSAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    auto task = details::NewWholeReportTask(this, &CTPSAlarmFactory::ProduceEIT, command, alarmer, report, length);
    if (!task)
        return;
    RawTPSAlarm& raw = task->Record();
    const NVX_TRAFFIC_PICTURE* picture =
        details::FirstTrafficPicture(raw.report.struPicInfo, raw.report.dwPicNum, tps::kTpsPictureTypes);
    if (picture != nullptr)
        raw.picID = details::StoreReportPicture(picture->pBuffer, picture->dwDataLen);
    details::ClearTrafficPictures(raw.report.struPicInfo);
    details::PostAlarmFactoryTask(std::move(task));
}

void CTPSAlarmFactory::ProduceEIT(RawTPSAlarm& raw)
{
    const std::optional<Alarm::AlarmType> type = details::TrafficEventAlarmType(raw.report.dwEventType, true);
    if (type &&
        details::RaiseChannelPictureAlarm(*type, raw.report.byChannel, details::LoginIDOf(raw.alarmer), raw.picID))
        raw.HandOverPictures();
}

}  // namespace corvane
