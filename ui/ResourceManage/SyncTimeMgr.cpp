// The daily clock pass: due once the local clock has passed the configured
// time of day, so a poll that skips the due second still finds it, and a day
// has one pass however the clock moves.
#include "ui/ResourceManage/SyncTimeMgr.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/ResourceManage/DeviceManager.h"

CSyncTimeMgr::CSyncTimeMgr()
{
    connect(this, &CSyncTimeMgr::SignalCheckTimeOver, this, &CSyncTimeMgr::OnCheckResult);
}

CSyncTimeMgr::~CSyncTimeMgr()
{
    StopSyncTime();
}

bool CSyncTimeMgr::StartSyncTime()
{
    if (isRunning())
        return false;
    // Made here, so that it lives on the GUI thread and its notices reach it.
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRun = true;
    }
    start(QThread::InheritPriority);
    return !isFinished();
}

void CSyncTimeMgr::StopSyncTime()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRun = false;
    }
    m_stopped.notify_all();
    wait();
}

void CSyncTimeMgr::GetLastSuccessList(std::vector<std::string>& names) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    names = m_vecSucceeded;
}

void CSyncTimeMgr::GetLastFailedList(std::vector<std::string>& names) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    names = m_vecFailed;
}

QDate CSyncTimeMgr::DueDay(const QDateTime& before, const QDateTime& now, const QTime& dueTime,
                           const QDate& lastPassDay)
{
    if (!dueTime.isValid() || !before.isValid() || !now.isValid() || now <= before)
        return QDate();
    QDateTime due(now.date(), dueTime);
    if (due > now)
        due = QDateTime(now.date().addDays(-1), dueTime);
    return due > before && due.date() != lastPassDay ? due.date() : QDate();
}

QTime CSyncTimeMgr::ReadDueTime() const
{
    std::string text;
    if (m_dueTime) {
        text = m_dueTime();
    } else if (const corvane::CSystemConfig* config =
                   Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig()) {
        text = config->GetSyncTime();
    }
    return QTime::fromString(QString::fromStdString(text), QStringLiteral("HH:mm:ss"));
}

bool CSyncTimeMgr::Pause()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stopped.wait_for(lock, m_pollInterval, [this] { return !m_bRun; });
    return m_bRun;
}

void CSyncTimeMgr::run()
{
    const Clock clock = m_clock ? m_clock : [] { return QDateTime::currentDateTime(); };
    // A start within the due second still counts for that day.
    QDateTime before = clock().addSecs(-1);
    QDate lastPassDay;
    while (m_bRun) {
        const QDateTime now = clock();
        const QDate day = DueDay(before, now, ReadDueTime(), lastPassDay);
        before = now;
        if (day.isValid()) {
            lastPassDay = day;
            std::vector<std::string> succeeded;
            std::vector<std::string> failed;
            CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->CheckAllTime(succeeded, failed);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_vecSucceeded = std::move(succeeded);
                m_vecFailed = std::move(failed);
            }
            emit SignalCheckTimeOver();
        }
        if (!Pause())
            break;
    }
}

void CSyncTimeMgr::OnCheckResult()
{
    std::vector<std::string> failed;
    GetLastFailedList(failed);
    QString text;
    for (const std::string& name : failed)
        text += CorvaGUIToolkit::ConvertToUnicode(name) + QLatin1Char(' ');
    if (text.isEmpty())
        return;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowEventInformation(
        text + QLatin1Char(' ') + tr("device synchronization failed."));
}
