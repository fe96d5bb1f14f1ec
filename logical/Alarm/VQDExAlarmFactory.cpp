#include "logical/Alarm/VQDExAlarmFactory.h"

#include <ctime>
#include <functional>

#include "logical/Alarm/EquipmentIntelAlarms.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace vqd_ex {

// Diagnosis types 1 to 11 name slots 193 to 203.
constexpr int kFirstDiagnosisType = 1;
constexpr int kLastDiagnosisType = 11;
constexpr std::size_t kFirstDiagnosisSlot = 193;

}  // namespace vqd_ex

}  // namespace

std::string VQDdetails::GetAlarmDetails(int diagnosisType)
{
    using namespace vqd_ex;
    if (diagnosisType < kFirstDiagnosisType || diagnosisType > kLastDiagnosisType)
        return {};
    return details::DetailsSlot(kFirstDiagnosisSlot + static_cast<std::size_t>(diagnosisType - kFirstDiagnosisType));
}

void CVQDExAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(NVX_VQD_DIAGNOSE_INFO)))
        return;
    auto task = details::NewFixedReportTask<RawVQDExAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
    RawVQDExAlarm& raw = task->Record();
    raw.picID = details::StoreReportPicture(raw.report.pPicData, raw.report.dwPicDataLen);
    raw.report.pPicData = nullptr;
    details::PostAlarmFactoryTask(std::move(task));
}

void CVQDExAlarmFactory::ProduceEIT(RawVQDExAlarm& raw)
{
    const NVX_VQD_DIAGNOSE_INFO& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.byChannel, details::LoginIDOf(raw.alarmer))) {
        // Devices log the second channel number; so does the client.
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, report.byChannel2);
        return;
    }
    const std::time_t now = std::time(nullptr);
    details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CVQDExIntelAlarm>(
        channel, now, now, VQDdetails::GetAlarmDetails(report.nDiagnoseType), raw.picID));
    raw.HandOverPictures();
}

}  // namespace corvane
