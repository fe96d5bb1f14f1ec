#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Linkbay/LinkbaySim.h"

namespace simsite {
struct DeviceInfo;
}

// Inside the stand-in only: the device reports the simulated site raises, by
// kind ("motion", "alarmInput", ...), each made as a device lays it out.
namespace lbx::sim {

// Which callback a report reaches: the layer's device or panel callback, or
// the cloud library's alarm callback (the record is then the message's
// document, handed over as its second text).
enum class ReportRoute
{
    Device,
    AlarmPanel,
    Cloud,
};

// One device report: its command code, its record, the length the callback
// is told and the blocks the record points at.
struct AlarmReport
{
    int command = 0;
    std::vector<char> record;
    unsigned int length = 0;
    std::vector<ReportBlock> blocks;
    ReportRoute route = ReportRoute::Device;
};

// Makes the report of one kind about an object of the device (a channel, an
// alarm input or a disk, by its number); none when the record cannot name
// that object.
using ReportMaker = std::optional<AlarmReport> (*)(const simsite::DeviceInfo& device, int objectNo);

// The maker of a kind; null for a kind the site does not raise.
ReportMaker FindReportMaker(const std::string& kind);

// The report of a kind about an object of the device; none (logged) for an
// unknown kind or an object the kind's record cannot name.
std::optional<AlarmReport> MakeAlarmReport(const std::string& kind, const simsite::DeviceInfo& device, int objectNo);

// Hands the report to the layer as the device logged in under loginID sent
// it; false (logged) when the layer refuses it.
bool DeliverAlarmReport(int loginID, const AlarmReport& report);

// Makes and delivers the report of a device as the site describes it,
// without its SDK login: panel-brand panels and cloud cameras report through
// callbacks of their own. False (logged) as RaiseAlarm.
bool RaiseAlarmOf(const std::string& kind, const simsite::DeviceInfo& device, int objectNo);

// Makes and delivers one report for the device logged in under loginID.
// False (logged) for an unknown kind, a login that is no logged-in device of
// the site, or an object the kind's record cannot name.
bool RaiseAlarm(const std::string& kind, int loginID, int objectNo);

}  // namespace lbx::sim
