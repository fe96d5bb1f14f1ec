#include "AccessControlApp/AlarmHostAlarmRows.h"

#include <map>

#include <QCoreApplication>

#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/DeviceCategory.h"

namespace AccessControlApp {
namespace {

// The site names an alarm by its kind; an unknown kind is shown as it is.
QString AlarmText(const std::string& kind)
{
    static const std::map<std::string, const char*> texts = {
        {"contactId", QT_TRANSLATE_NOOP("AccessControlApp", "Contact ID Alarm")},
        {"sensor", QT_TRANSLATE_NOOP("AccessControlApp", "Sensor Alarm")},
        {"switch", QT_TRANSLATE_NOOP("AccessControlApp", "Switch Alarm")},
        {"externalDevice", QT_TRANSLATE_NOOP("AccessControlApp", "External Device Alarm")},
        {"hostException", QT_TRANSLATE_NOOP("AccessControlApp", "AlarmHost Exception Alarm")},
        {"dataUpload", QT_TRANSLATE_NOOP("AccessControlApp", "Alarm Data Upload")},
        {"alarmInput", QT_TRANSLATE_NOOP("AccessControlApp", "Alarm Input")},
    };
    const auto found = texts.find(kind);
    return found == texts.end() ? QString::fromStdString(kind)
                                : QCoreApplication::translate("AccessControlApp", found->second);
}

}  // namespace

Rows AlarmHostAlarmRows()
{
    const simsite::CSite* site = simsite::CSite::Instance();
    const std::vector<simsite::AlarmScheduleEntry> alarms = site->GetAlarmSchedule();
    Rows rows;
    for (const simsite::DeviceInfo& host : site->GetAddedDevices(simsite::DeviceFamily::Marb)) {
        if (host.category != corvane::Device::AlarmHost)
            continue;
        // The schedule names a device by its GUID or by its name.
        for (const simsite::AlarmScheduleEntry& alarm : alarms) {
            if (alarm.device != host.guid && alarm.device != host.name)
                continue;
            rows.append({QString::fromStdString(host.name), AlarmText(alarm.kind), QString::number(alarm.objectNo),
                         QCoreApplication::translate("AccessControlApp", "Every %1 s").arg(alarm.periodSeconds)});
        }
    }
    return rows;
}

}  // namespace AccessControlApp
