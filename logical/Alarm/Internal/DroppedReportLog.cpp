#include "logical/Alarm/Internal/DroppedReportLog.h"

#include <memory>
#include <string>
#include <utility>

#include "libFoundry/Log.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace corvane::details {

namespace {

constexpr const char* kFactoryLogger = "[AlarmFactory]";
// Far more devices and kinds than a site has.
constexpr std::size_t kRememberedPairs = 1024;

// What the reporting thread knew of a report dropped for its length.
struct MisSizedReport
{
    int command = 0;
    int loginID = 0;
    unsigned int length = 0;
    std::size_t size = 0;
    bool exact = false;
};

CDroppedReportLog& DroppedReports()
{
    static CDroppedReportLog log(kRememberedPairs);
    return log;
}

// On the alarm-factory loop, where the device may be looked up.
void LogMisSizedReport(const MisSizedReport& dropped)
{
    AbstractMarbDeviceStruct device;
    const bool known = FindReportDevice(device, dropped.loginID);
    const std::string login = "login " + std::to_string(dropped.loginID);
    if (!DroppedReports().Remember(known ? device.DeviceGUID : login, dropped.command))
        return;
    const std::string sender =
        known ? "device \"" + device.DeviceName + "\" (" + device.DeviceGUID + ")" : login + " of no known device";
    FOUNDRY_LOG_ERROR(kFactoryLogger,
                      "Alarm report 0x%04X from %s dropped: %u bytes where its record needs %s%zu. Further "
                      "reports of this kind from it that are dropped for their length are not logged.",
                      static_cast<unsigned int>(dropped.command), sender.c_str(), dropped.length,
                      dropped.exact ? "exactly " : "at least ", dropped.size);
}

}  // namespace

bool CDroppedReportLog::Remember(const std::string& device, int command)
{
    auto pair = std::make_pair(device, command);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pairs.count(pair) != 0)
        return false;
    if (m_pairs.size() >= m_capacity)
        m_pairs.clear();
    m_pairs.insert(std::move(pair));
    return true;
}

void NoteMisSizedReport(int command, const NVX_ALARMER& alarmer, unsigned int length, std::size_t size, bool exact)
{
    auto task = std::make_unique<CAlarmFactoryTask<MisSizedReport>>(
        [](const MisSizedReport& dropped) { LogMisSizedReport(dropped); });
    task->Record() = {command, LoginIDOf(alarmer), length, size, exact};
    PostAlarmFactoryTask(std::move(task));
}

}  // namespace corvane::details
