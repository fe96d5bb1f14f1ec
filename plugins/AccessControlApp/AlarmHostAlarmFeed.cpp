#include "AccessControlApp/AlarmHostAlarmFeed.h"

#include <QCoreApplication>
#include <QDateTime>

#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"
#include "ui/LocalLog/AlarmTypeText.h"

namespace AccessControlApp {
namespace {

// What the alarm numbers when it names nothing.
constexpr std::uint32_t kNoNumber = 0xFFFFFFFF;

// The zone or input: its name, else the zone a host's report carries, else
// its number; "-" for an alarm of the whole host.
QString ObjectText(const corvane::IAlarm& alarm)
{
    const std::string name = alarm.GetObjectName();
    if (!name.empty())
        return QString::fromStdString(name);
    const auto* report = dynamic_cast<const corvane::IDeviceInfoAlarmDetails*>(alarm.GetAlarmDetails());
    const std::uint32_t number =
        report && report->GetRegionNo() != kNoNumber ? report->GetRegionNo() : alarm.GetObjectID();
    return number == kNoNumber ? QStringLiteral("-") : QString::number(number);
}

}  // namespace

CAlarmHostAlarmFeed::~CAlarmHostAlarmFeed()
{
    Listen(nullptr);
}

void CAlarmHostAlarmFeed::Listen(corvane::IAlarmCenter* center)
{
    if (center == m_pCenter)
        return;
    if (m_pCenter)
        m_pCenter->UnregisterListener(this);
    ++m_nSession;
    m_rows.clear();
    if (m_changed)
        m_changed();
    m_pCenter = center;
    if (m_pCenter)
        m_pCenter->RegisterListener(this);
}

// An alarm that carries pulses is told of its first one right after its
// begin: the pulse is the report then.
void CAlarmHostAlarmFeed::BeginAlarm(const corvane::IAlarm* alarm)
{
    if (alarm && !alarm->GetLastAlarmPulse())
        Report(*alarm, alarm->GetOccurredTime());
}

void CAlarmHostAlarmFeed::AlarmPulseCallBack(const corvane::IAlarm* alarm)
{
    const corvane::IAlarmPulse* pulse = alarm ? alarm->GetLastAlarmPulse() : nullptr;
    if (pulse)
        Report(*alarm, pulse->GetTriggerTime());
}

// The alarm is valid during the call only: its texts travel to the feed's thread.
void CAlarmHostAlarmFeed::Report(const corvane::IAlarm& alarm, std::time_t time)
{
    if (alarm.GetDeviceCategory() != corvane::Device::AlarmHost)
        return;
    QString type = AlarmTypeToText(alarm.GetAlarmType());
    if (type.isNull())
        type = QCoreApplication::translate("AccessControlApp", "Alarm %1").arg(static_cast<int>(alarm.GetAlarmType()));
    QStringList row{QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                    QString::fromStdString(alarm.GetDeviceName()), type, ObjectText(alarm)};
    QMetaObject::invokeMethod(
        this, [this, session = m_nSession.load(), row = std::move(row)]() mutable { Add(session, std::move(row)); },
        Qt::QueuedConnection);
}

void CAlarmHostAlarmFeed::Add(int session, QStringList row)
{
    if (session != m_nSession)
        return;
    m_rows.prepend(std::move(row));
    if (m_rows.size() > kMostRows)
        m_rows.resize(kMostRows);
    if (m_changed)
        m_changed();
}

}  // namespace AccessControlApp
