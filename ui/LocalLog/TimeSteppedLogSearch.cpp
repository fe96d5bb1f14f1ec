#include "ui/LocalLog/TimeSteppedLogSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

#include <QDateTime>
#include <QThread>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "NuvexSDK/LogSearch.h"
#include "NuvexSDK/LogSearch.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/LogSearchWorker.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::CTreeViewItem;

constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::min();

// The device's wall clock in seconds, counted as if it ran on UTC, so that no
// daylight-saving change of this computer moves a record; kNoTime for fields
// that are no date and time.
std::int64_t Seconds(const NVX_TIME& time)
{
    const QDate date(time.dwYear, time.dwMonth, time.dwDay);
    const QTime clock(time.dwHour, time.dwMinute, time.dwSecond);
    if (!date.isValid() || !clock.isValid())
        return kNoTime;
    return QDateTime(date, clock, Qt::UTC).toSecsSinceEpoch();
}

NVX_TIME DeviceTime(std::int64_t seconds)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return NVX_TIME{time.date().year(), time.date().month(),  time.date().day(),
                    time.time().hour(), time.time().minute(), time.time().second()};
}

// Contents of the records of one second, with how often each was met.
using SecondContents = std::map<QByteArray, int>;

// A row of the current search waiting to be sorted; order is its place in
// the device's answer, which decides between records of one second.
struct PendingRow
{
    std::int64_t seconds;
    int order;
    CTreeViewItem* row;
};

bool Earlier(const PendingRow& left, const PendingRow& right)
{
    return left.seconds != right.seconds ? left.seconds < right.seconds : left.order < right.order;
}

// Where a pass stands between two searches.
struct PassState
{
    std::int64_t from = kNoTime;
    std::int64_t end = kNoTime;
    // The second of the latest record taken and the records of it taken.
    std::int64_t lastSecond = kNoTime;
    SecondContents taken;
};

// What one search brought: its records in range, the rows of the new ones
// (a heap, latest on top) and the latest second among those.
struct SearchResult
{
    int inRange = 0;
    std::vector<PendingRow> rows;
    std::int64_t lastSecond = kNoTime;
    SecondContents lastContents;
};

void Pause(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    else
        QThread::yieldCurrentThread();
}

bool AlreadyTaken(const PassState& pass, std::int64_t seconds, const QByteArray& content, SecondContents& seen)
{
    if (seconds != pass.lastSecond)
        return false;
    const auto taken = pass.taken.find(content);
    return taken != pass.taken.end() && ++seen[content] <= taken->second;
}

// Keeps the new record's row while the limit allows, the earliest ones when
// it does not. False when the record misses the limit: devices answer in time
// order, so nothing that could still be kept follows.
bool KeepRow(ILogRecordSource& source, std::int64_t seconds, int order, SearchResult& result, LogSearchRun& run)
{
    const std::size_t room = static_cast<std::size_t>(std::max(run.limit - run.taken, 0));
    PendingRow pending{seconds, order, nullptr};
    if (result.rows.size() >= room) {
        run.outOfMax = true;
        if (room == 0 || !Earlier(pending, result.rows.front()))
            return false;
        std::pop_heap(result.rows.begin(), result.rows.end(), Earlier);
        delete result.rows.back().row;
        result.rows.pop_back();
    }
    pending.row = source.BuildRow();
    result.rows.push_back(pending);
    std::push_heap(result.rows.begin(), result.rows.end(), Earlier);
    return true;
}

SearchResult Fetch(ILogRecordSource& source, int handle, const PassState& pass, LogSearchRun& run)
{
    SearchResult result;
    SecondContents seenOfLastSecond;
    int order = 0;
    while (!run.stopped()) {
        const int status = source.Next(handle);
        if (status == NVX_LOG_SEARCHING) {
            Pause(run.pollIntervalMs);
            continue;
        }
        if (status != NVX_LOG_FOUND)
            break;
        // A record outside the range asked for (no valid time among them)
        // would come back with every further search.
        const std::int64_t seconds = Seconds(source.Time());
        if (seconds == kNoTime || seconds < pass.from || seconds > pass.end)
            continue;
        ++result.inRange;
        const QByteArray content = source.Content();
        if (AlreadyTaken(pass, seconds, content, seenOfLastSecond))
            continue;
        if (!KeepRow(source, seconds, order++, result, run))
            break;
        if (seconds > result.lastSecond) {
            result.lastSecond = seconds;
            result.lastContents.clear();
        }
        if (seconds == result.lastSecond)
            ++result.lastContents[content];
    }
    return result;
}

void Deliver(SearchResult& result, LogSearchRun& run)
{
    std::sort_heap(result.rows.begin(), result.rows.end(), Earlier);
    for (const PendingRow& pending : result.rows)
        run.append(pending.row);
    run.taken += static_cast<int>(result.rows.size());
}

// Where the next search starts; false when the pass is done.
bool Advance(PassState& pass, SearchResult& result)
{
    if (result.inRange == 0)
        return false;
    if (result.rows.empty()) {
        // Every record was one taken before: the device hands out no more of
        // that second than its cap, so go on after it.
        pass.from = pass.lastSecond + 1;
        return pass.from <= pass.end;
    }
    if (result.lastSecond == pass.lastSecond) {
        for (const auto& [content, count] : result.lastContents)
            pass.taken[content] += count;
    } else {
        pass.lastSecond = result.lastSecond;
        pass.taken = std::move(result.lastContents);
    }
    pass.from = pass.lastSecond;
    return true;
}

}  // namespace

QString CSharedTexts::Share(const QString& text)
{
    // Enough for the type names and channels of any device, and a bound on
    // what the pool itself holds.
    constexpr int kMostTexts = 4096;
    const auto found = m_setTexts.constFind(text);
    if (found != m_setTexts.constEnd())
        return *found;
    if (m_setTexts.size() < kMostTexts)
        m_setTexts.insert(text);
    return text;
}

QString CSharedTexts::TimeText(const NVX_TIME& time)
{
    if (m_strLastTime.isNull() || std::memcmp(&time, &m_lastTime, sizeof time) != 0) {
        m_lastTime = time;
        m_strLastTime = com::GetLogTime(time);
    }
    return m_strLastTime;
}

void RunTimeSteppedSearch(ILogRecordSource& source, const NVX_TIME& begin, const NVX_TIME& end, LogSearchRun& run)
{
    PassState pass;
    pass.from = Seconds(begin);
    pass.end = Seconds(end);
    if (pass.from == kNoTime || pass.end == kNoTime)
        return;
    while (pass.from <= pass.end && !run.stopped() && !run.outOfMax) {
        const int handle = source.Open(DeviceTime(pass.from), end);
        if (handle < 0)
            return;
        SearchResult result = Fetch(source, handle, pass, run);
        source.Close(handle);
        Deliver(result, run);
        if (!Advance(pass, result))
            return;
    }
}

void BeginLogSearch(const char* what, int loginHandle, const NVX_TIME& begin, const NVX_TIME& end)
{
    FOUNDRY_LOG_INFO(corvane::loggers::kLogSearch, "%s log search of login %d from %s to %s.", what, loginHandle,
                     qUtf8Printable(com::GetLogTime(begin)), qUtf8Printable(com::GetLogTime(end)));
}

void RefuseLogSearch(CLogSearchWorker& worker, const char* what, int loginHandle)
{
    FOUNDRY_LOG_ERROR(corvane::loggers::kLogSearch, "%s log search of login %d refused: no login or no time range.",
                      what, loginHandle);
    emit worker.SignalSearchError();
    emit worker.SignalOver(false);
}

void EndLogSearch(CLogSearchWorker& worker, const char* what, int loginHandle, const LogSearchRun& run)
{
    FOUNDRY_LOG_INFO(corvane::loggers::kLogSearch, "%s log search of login %d ended%s: %d records%s.", what,
                     loginHandle, run.stopped() ? " on request" : "", run.taken,
                     run.outOfMax ? ", more than the limit" : "");
    worker.EndSearch(run.taken > 0, run.outOfMax);
}

int CDeviceLogV30Source::Open(const NVX_TIME& start, const NVX_TIME& end)
{
    return NVX_FindDVRLog_V30(m_nLoginHandle, NVX_LOG_SELECT_BY_TIME, 0, 0, &start, &end, m_nLogSet);
}

int CDeviceLogV30Source::Next(int handle)
{
    return NVX_FindNextLog_V30(handle, &m_record);
}

void CDeviceLogV30Source::Close(int handle)
{
    NVX_FindLogClose_V30(handle);
}

QByteArray CDeviceLogV30Source::Content() const
{
    QByteArray content(reinterpret_cast<const char*>(&m_record.dwMajorType), 8);
    content.append(reinterpret_cast<const char*>(&m_record.dwChannel), 16);
    for (const QByteArray& text :
         {RecordField(m_record.sPanelUser), RecordField(m_record.sNetUser), RecordField(m_record.sRemoteHostIPv4),
          RecordField(m_record.sRemoteHostIPv6), RecordField(m_record.sInfo)}) {
        content.append(text).append('\0');
    }
    return content;
}

}  // namespace Corvane
