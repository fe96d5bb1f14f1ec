#include "Dataloom/SystemStatusMonitor.h"

#include <algorithm>
#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"

namespace {

using Dataloom::kDataloomLogger;

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// part of whole in percent, rounded and kept within 0 to 100. The system's
// files may give any number, not-a-number included: the bounds are applied
// before the conversion to int.
int Percent(double part, double whole)
{
    const double percent = part * 100.0 / whole;
    if (!(whole > 0) || !(percent > 0))
        return 0;
    return int(std::min(percent, 100.0) + 0.5);
}

// The value in kB of one line of /proc/meminfo, such as "MemTotal:  8000 kB".
std::uint64_t MemInfoValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (const QByteArray& line : lines) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).simplified().split(' ').value(0).toULongLong();
    }
    return 0;
}

// The folder, or the nearest folder above it that exists: a folder not made
// yet (the first snapshot of a new data directory) lies on that one's disk.
QString ExistingFolder(const std::string& folder)
{
    QFileInfo info(QString::fromStdString(folder));
    while (!info.exists() && !info.isRoot())
        info.setFile(info.absolutePath());
    return info.absoluteFilePath();
}

// The free bytes of the folder's disk; none for no folder or an unreadable disk.
std::optional<std::uint64_t> FreeBytes(const std::string& folder)
{
    if (folder.empty())
        return std::nullopt;
    const QStorageInfo disk(ExistingFolder(folder));
    if (!disk.isValid() || !disk.isReady())
        return std::nullopt;
    return std::uint64_t(std::max<qint64>(disk.bytesAvailable(), 0));
}

// Whether the folder's disk has at least minFree bytes free; no, logged, when unknown.
bool HasRoom(const std::string& folder, const char* what, std::uint64_t minFree)
{
    const std::optional<std::uint64_t> free = FreeBytes(folder);
    if (!free)
        FOUNDRY_LOG_WARN(kDataloomLogger, "No free space known for the %s folder \"%s\".", what, folder.c_str());
    return free && *free >= minFree;
}

}  // namespace

CSystemStatusMonitor::CSystemStatusMonitor(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CSystemStatusMonitor::OnSample);
    m_timer.start(kSampleIntervalMs);
    OnSample();
}

void CSystemStatusMonitor::SetSnapshotPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    m_strSnapshotPath = path;
}

void CSystemStatusMonitor::SetRecordPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    m_strRecordPath = path;
}

std::string CSystemStatusMonitor::GetSnapshotPath() const
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    return m_strSnapshotPath;
}

std::string CSystemStatusMonitor::GetRecordPath() const
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    return m_strRecordPath;
}

void CSystemStatusMonitor::SetSystemRoot(const QString& root)
{
    m_strRoot = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    m_lastCpu = CpuTimes();
    m_mapLastNetBytes.clear();
    m_dLastNetUptime = -1;
}

void CSystemStatusMonitor::ScriptUsages(int net, int cpu, int mem)
{
    m_nScriptedNet = net;
    m_nScriptedCpu = cpu;
    m_nScriptedMem = mem;
    m_bScripted = true;
}

void CSystemStatusMonitor::OnSample()
{
    SampleCpu();
    SampleMemory();
    SampleNetwork();
    SampleRecordSpace();
}

bool CSystemStatusMonitor::IsSnapshotSpaceEnough() const
{
    return HasRoom(GetSnapshotPath(), "snapshot", m_uMinFreeBytes);
}

bool CSystemStatusMonitor::IsRecordSapceEnough() const
{
    return IsRecordSpaceEnoughForPath(GetRecordPath());
}

bool CSystemStatusMonitor::IsRecordSpaceEnoughForPath(const std::string& path) const
{
    return HasRoom(path, "record", m_uMinFreeBytes);
}

bool CSystemStatusMonitor::IsSnapshotSpaceEnoughForPath(const std::string& path) const
{
    return HasRoom(path, "snapshot", m_uMinFreeBytes);
}

// Only a set record folder is watched; asked every sample, told once per fall.
void CSystemStatusMonitor::SampleRecordSpace()
{
    const std::string folder = GetRecordPath();
    const std::optional<std::uint64_t> free = FreeBytes(folder);
    const bool low = !folder.empty() && (!free || *free < m_uMinFreeBytes);
    if (low && !m_bRecordSpaceLow) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "The record folder \"%s\" is %s.", folder.c_str(),
                         free ? "short of free space" : "unreadable");
        emit SignalRecordSpaceNotEnough();
    }
    m_bRecordSpaceLow = low;
}

// The first line of /proc/stat adds up the time of all cores in ticks:
// user nice system idle iowait irq softirq steal (guest time is in user).
void CSystemStatusMonitor::SampleCpu()
{
    const QList<QByteArray> fields =
        ReadFile(m_strRoot + QStringLiteral("proc/stat")).split('\n').value(0).simplified().split(' ');
    if (fields.size() < 9 || fields[0] != "cpu") {
        FOUNDRY_LOG_DEBUG(kDataloomLogger, "No CPU times under %s", qUtf8Printable(m_strRoot));
        return;
    }
    CpuTimes now;
    for (int i = 1; i <= 8; ++i)
        now.total += fields[i].toULongLong();
    now.busy = now.total - fields[4].toULongLong() - fields[5].toULongLong();
    if (m_lastCpu.total != 0 && now.total > m_lastCpu.total)
        m_nCpuUsage =
            Percent(double(now.busy - std::min(now.busy, m_lastCpu.busy)), double(now.total - m_lastCpu.total));
    m_lastCpu = now;
}

void CSystemStatusMonitor::SampleMemory()
{
    const QList<QByteArray> lines = ReadFile(m_strRoot + QStringLiteral("proc/meminfo")).split('\n');
    const std::uint64_t total = MemInfoValue(lines, "MemTotal");
    const std::uint64_t available = std::min(MemInfoValue(lines, "MemAvailable"), total);
    m_nMemUsage = Percent(double(total - available), double(total));
    // Unreadable figures (total 0) say nothing about a shortage.
    const bool low = total != 0 && available * 1024 < m_uMinAvailableMemBytes;
    if (low && !m_bMemoryLow) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "Available memory is down to %llu kB.",
                         static_cast<unsigned long long>(available));
        ReportMemoryNotEnough();
    }
    m_bMemoryLow = low;
}

void CSystemStatusMonitor::ReportMemoryNotEnough()
{
    emit SignalMemoryNotEnough();
}

// Each direction of a link carries its full speed, so an interface is as
// busy as its busier direction; the busiest interface with a known speed
// counts. The kernel's uptime times the samples.
void CSystemStatusMonitor::SampleNetwork()
{
    const double uptime =
        ReadFile(m_strRoot + QStringLiteral("proc/uptime")).simplified().split(' ').value(0).toDouble();
    const QList<QByteArray> lines = ReadFile(m_strRoot + QStringLiteral("proc/net/dev")).split('\n');
    std::map<QString, NetBytes> now;
    int usage = 0;
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString name = QString::fromLatin1(line.left(colon).trimmed());
        const QList<QByteArray> counters = line.mid(colon + 1).simplified().split(' ');
        if (name == QLatin1String("lo") || counters.size() < 9)
            continue;
        const NetBytes bytes{counters[0].toULongLong(), counters[8].toULongLong()};
        now[name] = bytes;
        const double megabitsPerSecond =
            ReadFile(m_strRoot + QStringLiteral("sys/class/net/%1/speed").arg(name)).trimmed().toDouble();
        const auto last = m_mapLastNetBytes.find(name);
        if (megabitsPerSecond <= 0 || last == m_mapLastNetBytes.end() || uptime <= m_dLastNetUptime)
            continue;
        const std::uint64_t received = bytes.received - std::min(bytes.received, last->second.received);
        const std::uint64_t sent = bytes.sent - std::min(bytes.sent, last->second.sent);
        const double capacityBytes = megabitsPerSecond * 1e6 / 8 * (uptime - m_dLastNetUptime);
        usage = std::max(usage, Percent(double(std::max(received, sent)), capacityBytes));
    }
    if (m_dLastNetUptime >= 0)
        m_nNetUsage = usage;
    m_mapLastNetBytes = std::move(now);
    m_dLastNetUptime = uptime;
}
