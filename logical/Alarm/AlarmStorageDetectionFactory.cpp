#include "logical/Alarm/AlarmStorageDetectionFactory.h"

#include <ctime>
#include <functional>

#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/EquipmentIntelAlarms.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

std::string Storagedetails::GetAlarmDetails(int status, int badSectors, int powerFailures)
{
    const auto& slot = g_struAlarmDetailsTranslation.strSlot;
    // Good, bad, damaged; anything else is unknown.
    const std::size_t stateSlot = status >= 0 && status <= 2 ? 209 + std::size_t(status) : 212;
    return slot[206] + ":" + slot[stateSlot] + "," + slot[207] + ":" + std::to_string(badSectors) + "," + slot[208] +
           ":" + std::to_string(powerFailures);
}

void CAlarmStorageDetectionFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                   unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_STORAGE_DETECTION_ALARM)))
        return;
    details::PostFixedReport<RawStorgaeAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer,
        report);
}

void CAlarmStorageDetectionFactory::ProduceEIT(const RawStorgaeAlarm& raw)
{
    const tagNVX_STORAGE_DETECTION_ALARM& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.byChannel, details::LoginIDOf(raw.alarmer)))
        return;
    const std::time_t now = std::time(nullptr);
    details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CStorageAlarm>(
        channel, now, now,
        Storagedetails::GetAlarmDetails(report.byHealthState, report.wBadSectorNumber, report.wPowerFailureTimes),
        IAlarm::kNoneID));
}

}  // namespace corvane
