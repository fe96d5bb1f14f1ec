#include "logical/Alarm/AlarmLogsSave.h"

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

void LogRowNotWritten(const char* what)
{
    FOUNDRY_LOG_WARN(kLogical, "Alarm log row of %s not written: alarm records cannot be read yet.", what);
}

}  // namespace

bool CAlarmLogsSave::FilterAlarmType(Alarm::AlarmType /*type*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterDevice(std::uint32_t /*deviceID*/, const std::string& /*pluginID*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterChannel(std::uint32_t /*channelID*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterAlarmInput(std::uint32_t /*alarmInputID*/) const
{
    return false;
}

void CAlarmLogsSave::BeginAlarm(const IAlarm* /*alarm*/)
{
    LogRowNotWritten("an alarm");
}

// An alarm that ends changes no row.
void CAlarmLogsSave::EndAlarm(const IAlarm* /*alarm*/) {}

void CAlarmLogsSave::AlarmPulseCallBack(const IAlarm* /*alarm*/)
{
    LogRowNotWritten("an alarm pulse");
}

void CAlarmLogsSave::SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time,
                                 const std::string& /*channelGUID*/, const std::string& url, std::uint32_t /*kind*/)
{
    CLocalLog* log = Foundry::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
    if (log == nullptr) {
        FOUNDRY_LOG_ERROR(kLogical, "Picture URL of alarm %u, pulse %u not stored: the local log is not running.",
                          alarmID, pulseNo);
        return;
    }
    log->SetAlarmLogUrl(url, alarmID, pulseNo, time);
}

}  // namespace corvane
