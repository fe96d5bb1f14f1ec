#include "logical/Local/LocalLog.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "libFoundry/DataFolderWrites.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Task.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Common/BaseDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/AlarmLogRowWrite.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/Local/LogQuery.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "logical/Local/ThermometricLogSession.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

namespace corvane {

namespace details {

std::atomic<std::int32_t> idAlarmLogMax{-1};
std::atomic<std::int64_t> tmNextClearDay{std::time(nullptr)};
std::atomic<std::int64_t> tmTempDataNextClearDay{std::time(nullptr)};

}  // namespace details

namespace {

using corvane::loggers::kLogical;
constexpr unsigned kLocalLogNoLogID = 0xFFFFFFFF;

// Batch tasks created and not yet destroyed; a batch is open while either is above 0.
std::atomic<int> g_beginCount{0};
std::atomic<int> g_commitCount{0};
// Lets one writer at a time open a batch.
std::mutex g_batchMutex;

CMessageLoopForLog& LocalLogLoop()
{
    return *Foundry::CSingleton<CMessageLoopForLog>::Instance();
}

std::int64_t Now()
{
    return std::time(nullptr);
}

void ClearExpiredGeneralLogs()
{
    const std::uint32_t days =
        Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig()->GetLogRetentionTime();
    const std::int64_t cutOff = Foundry::TimeUtil::GotoDay(-static_cast<int>(std::min<std::uint32_t>(days, INT_MAX)));
    AlarmLogSession::RemoveBefor(cutOff);
    OperationLogSession::RemoveBefor(cutOff);
    SystemLogSession::RemoveBefor(cutOff);
    details::tmNextClearDay = Foundry::TimeUtil::GotoDay(1);
}

void ClearGeneralLogsIfDue()
{
    if (details::tmNextClearDay < Now())
        ClearExpiredGeneralLogs();
}

void ClearThermometricLogsIfDue()
{
    if (details::tmTempDataNextClearDay >= Now())
        return;
    ThermometricLogSession::RemoveBefor(Foundry::TimeUtil::GotoDay(-CLocalLog::kThermometricRetentionDays));
    details::tmTempDataNextClearDay = Foundry::TimeUtil::GotoDay(1);
}

// The writes that the database could not take for now (a full disk, an I/O
// error, a locked or read-only file, a damaged file that was set aside), in
// their order: each write runs only once every write kept before it went
// in, so an update never runs ahead of the insert of its row. The writes of
// a batch are held until it commits; a batch that does not commit gives them
// back, ahead of those kept after them. Once one write of a batch fails,
// nothing more runs in it. A write refused for what it holds (a constraint)
// is dropped as before, logged by the connection. The data directory's
// watch hears when writes begin to be kept for a fault of the disk and when
// the kept ones are written. Batches are the local log's, on the log loop.
class CKeptLogWrites
{
public:
    using Write = std::function<bool()>;
    using Writer = Foundry::CDataFolderWrites::Writer;

    // what names the writes in the log, writer tells of them to the watch.
    CKeptLogWrites(const char* what, Writer writer) : m_what(what), m_writer(writer) {}

    void Run(Write write)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_batch == Batch::Failed || !RunKept() || !Attempt(write))
            Keep(std::move(write));
    }

    // The kept writes, once more.
    void Retry()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        RunKept();
    }

    void BeginBatch()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_batch = OperationLogSession::Begin() ? Batch::Open : Batch::Failed;
    }

    void CommitBatch()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_batch == Batch::None)
            return;
        m_batch = Batch::None;
        std::vector<Write> batch = std::exchange(m_uncommitted, {});
        if (OperationLogSession::Commit()) {
            if (m_kept.empty())
                TellWritten();
            return;
        }
        if (batch.empty())
            return;
        FOUNDRY_LOG_ERROR(kLogical, "A batch of %zu %s writes did not commit; they are kept to be written again.",
                          batch.size(), m_what);
        if (m_kept.empty())
            TellDiskFault();
        m_kept.insert(m_kept.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
        DropBeyondLimit();
    }

    // One more try at the end; what still does not go in is lost, and said so.
    void Flush()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (RunKept())
            return;
        FOUNDRY_LOG_ERROR(kLogical, "%zu %s writes could not be written and are lost.", m_kept.size(), m_what);
        m_kept.clear();
    }

private:
    enum class Batch
    {
        None,
        Open,
        Failed,
    };

    // False when one of them failed again: it and those behind it stay kept.
    bool RunKept()
    {
        const bool hadKept = !m_kept.empty();
        while (!m_kept.empty()) {
            if (m_batch == Batch::Failed || !Attempt(m_kept.front()))
                return false;
            m_kept.pop_front();
        }
        if (hadKept) {
            FOUNDRY_LOG_INFO(kLogical, "The %s writes kept back are written now.", m_what);
            // Those of a batch are in once it commits.
            if (m_batch == Batch::None)
                TellWritten();
        }
        return true;
    }

    // False when the database could not take the write for now. A write done
    // in a batch moves to the batch's writes: the caller is done with it.
    bool Attempt(Write& write)
    {
        const bool done = write() || !CBaseDBConn::LastFailureMayPass();
        if (m_batch == Batch::Open) {
            if (done)
                m_uncommitted.push_back(std::move(write));
            else
                m_batch = Batch::Failed;
        }
        return done;
    }

    void Keep(Write write)
    {
        if (m_kept.empty()) {
            FOUNDRY_LOG_ERROR(kLogical, "The %s takes no writes for now; they are kept to be written again.",
                              m_what);
            TellDiskFault();
        }
        m_kept.push_back(std::move(write));
        DropBeyondLimit();
    }

    // As the first writes are kept: a disk that takes no write is the
    // operator's concern, a locked or damaged file is not.
    void TellDiskFault() const
    {
        const std::string reason = CBaseDBConn::LastDiskFailure();
        if (!reason.empty())
            Foundry::CDataFolderWrites::Tell(m_writer, false, reason);
    }

    void TellWritten() const { Foundry::CDataFolderWrites::Tell(m_writer, true); }

    void DropBeyondLimit()
    {
        for (; m_kept.size() > CLocalLog::kMaxKeptWrites; m_kept.pop_front()) {
            FOUNDRY_LOG_ERROR(kLogical, "The %s keeps at most %zu writes back; the oldest of them is dropped.", m_what,
                              CLocalLog::kMaxKeptWrites);
        }
    }

    const char* const m_what;
    const Writer m_writer;
    std::mutex m_mutex;
    std::deque<Write> m_kept;
    std::vector<Write> m_uncommitted;
    Batch m_batch = Batch::None;
};

CKeptLogWrites& KeptWrites()
{
    static CKeptLogWrites writes("local log", Foundry::CDataFolderWrites::Writer::LocalDatabase);
    return writes;
}

// Run on their writers' threads; those kept are run again with the log's
// writes, on the log loop.
CKeptLogWrites& KeptSystemWrites()
{
    static CKeptLogWrites writes("System database", Foundry::CDataFolderWrites::Writer::SystemDatabase);
    return writes;
}

class CLocalDBBeginTask : public Foundry::CTask
{
public:
    CLocalDBBeginTask() { ++g_beginCount; }
    ~CLocalDBBeginTask() override { --g_beginCount; }
    void Exec() override { KeptWrites().BeginBatch(); }
};

class CLocalDBCommitTask : public Foundry::CTask
{
public:
    CLocalDBCommitTask() { ++g_commitCount; }
    ~CLocalDBCommitTask() override { --g_commitCount; }
    void Exec() override { KeptWrites().CommitBatch(); }
};

bool IsBatchOpen()
{
    return g_beginCount > 0 || g_commitCount > 0;
}

// Where the begin of a batch runs: posted ahead of the tasks waiting, or at
// once, on the log loop, by the write about to run, which then goes in the
// batch too instead of in a transaction of its own.
enum class BatchBegin
{
    Queued,
    InPlace,
};

// Once more than kBatchThreshold tasks wait, runs them all in one
// transaction: a begin task goes ahead of them and a commit task behind them.
// Tasks posted while the batch is open queue behind its commit.
void OptimizationLog(BatchBegin where = BatchBegin::Queued)
{
    CMessageLoopForLog& loop = LocalLogLoop();
    if (IsBatchOpen() || loop.GetWorkTaskCount() <= CLocalLog::kBatchThreshold)
        return;
    std::lock_guard<std::mutex> lock(g_batchMutex);
    const std::size_t waiting = loop.GetWorkTaskCount();
    if (IsBatchOpen() || waiting <= CLocalLog::kBatchThreshold)
        return;
    auto begin = std::make_unique<CLocalDBBeginTask>();
    auto commit = std::make_unique<CLocalDBCommitTask>();
    // As they stand with both made: the loop may run them once they are posted.
    const int begins = g_beginCount;
    const int commits = g_commitCount;
    if (where == BatchBegin::InPlace) {
        begin->Exec();
        loop.PostTask(std::move(commit));
    } else {
        // In one step: a commit posted on its own could run before its begin
        // came, or the loop stop between them, and the begin then open a
        // transaction that nothing commits, its rows lost and the connection
        // held by the loop's thread for good.
        loop.PostAroundWaiting(std::move(begin), std::move(commit));
    }
    FOUNDRY_LOG_INFO(kLogical, "Log db start a transaction. Begin count: %d, Commit count: %d, Task count: %d",
                     begins, commits, static_cast<int>(waiting));
}

// A queued write: an insert or an update of one row. Before writing it
// applies the batching rule once more, so that a burst outlasting one batch
// goes on in batches even when no further write comes to open the next one;
// the write opening such a batch is its first.
//
// Like the inserts, the tasks come from a pool of their own: they are made on
// the writer's thread and destroyed on the loop's.
class CLogWriteTask : public Foundry::CTask
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    explicit CLogWriteTask(CKeptLogWrites::Write write) : m_write(std::move(write)) {}

    void Exec() override
    {
        OptimizationLog(BatchBegin::InPlace);
        KeptWrites().Run(std::move(m_write));
        KeptSystemWrites().Retry();
    }

private:
    CKeptLogWrites::Write m_write;
};

CORVANE_DEFINE_ALARM_POOL(CLogWriteTask)

bool UpdateComment(const std::string& comment, unsigned, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime)
{
    return AlarmLogSession::UpdateComment(comment, alarmID, pulseNo, occurTime);
}

void Post(CKeptLogWrites::Write write)
{
    LocalLogLoop().PostTask(std::make_unique<CLogWriteTask>(std::move(write)));
    OptimizationLog();
}

// An insert of one record, taken over from the writer; the expiry follows an
// insert that went in and runs statements of its own. The record is built on
// the writer's thread and freed on the log loop's once its batch has
// committed: drawn from a pool of its own, it goes back there instead of to
// the writer's heap arena, whose lock the writer would otherwise contend for
// with every batch the loop lets go.
template <class Record>
class CInsertWrite
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CInsertWrite(Record&& log, bool (*insert)(const Record&), void (*afterInsert)())
        : m_log(std::move(log)), m_insert(insert), m_afterInsert(afterInsert)
    {
    }

    bool operator()() const
    {
        if (!m_insert(m_log))
            return false;
        m_afterInsert();
        return true;
    }

private:
    Record m_log;
    bool (*m_insert)(const Record&);
    void (*m_afterInsert)();
};

template <class Record>
CAlarmBlockPool CInsertWrite<Record>::memory_pool_{sizeof(CInsertWrite<Record>)};

// Takes the record over: it moves into the insert and, with it, into the
// write that the log loop runs.
template <class Record>
void PostInsert(Record&& log, bool (*insert)(const Record&), void (*afterInsert)())
{
    Post(CInsertWrite<Record>(std::move(log), insert, afterInsert));
}

// A change of one text column of an alarm-log row, found by its ID or, when
// that is kLocalLogNoLogID, by occurrence time, alarm and pulse.
using UpdateAlarmLog = bool (*)(const std::string& text, unsigned logID, unsigned alarmID, unsigned pulseNo,
                                std::int64_t occurTime);

void PostUpdate(UpdateAlarmLog update, const std::string& text, unsigned logID, unsigned alarmID, unsigned pulseNo,
                std::int64_t occurTime)
{
    Post([=] { return update(text, logID, alarmID, pulseNo, occurTime); });
}

// The row ID the cache holds for the alarm and pulse, else kLocalLogNoLogID.
unsigned CachedLogID(unsigned alarmID, unsigned pulseNo)
{
    unsigned logID = kLocalLogNoLogID;
    CLogIDCacheManager::Instance()->GetLogID(logID, AlarmLogIDKey{alarmID, pulseNo});
    return logID;
}

bool IsRange(std::int64_t begin, std::int64_t end)
{
    return begin != -1 && end != -1;
}

// The rows of the users in the range, counted no further than `limit`.
unsigned long CountUserLogs(const char* table, std::int64_t begin, std::int64_t end,
                            const std::vector<unsigned>& userIDs, unsigned long limit)
{
    return LogQuery::Counting(table)
        .TimeRange("OccurTime", begin, end)
        .Text(" AND ")
        .InList("UserID", userIDs)
        .CountUpTo(limit);
}

}  // namespace

CLocalLog::CLocalLog()
{
    details::idAlarmLogMax = AlarmLogSession::QueryMaxAlarmID();
}

CLocalLog::~CLocalLog()
{
    KeptWrites().Flush();
    KeptSystemWrites().Flush();
}

void CLocalLog::RunSystemWrite(std::function<bool()> write)
{
    KeptSystemWrites().Run(std::move(write));
}

void AddAlarmLogRow(AlarmLogStruct&& row)
{
    PostInsert(std::move(row), &AlarmLogSession::Insert, &ClearGeneralLogsIfDue);
}

void CLocalLog::AddAlarmLog(const AlarmLogStruct& log)
{
    AddAlarmLogRow(AlarmLogStruct(log));
}

void CLocalLog::AddThermometricLog(const ThermometricLogStruct& log)
{
    PostInsert(ThermometricLogStruct(log), &ThermometricLogSession::Insert, &ClearThermometricLogsIfDue);
}

void CLocalLog::AddOperationLog(const OperationLogStruct& log)
{
    PostInsert(OperationLogStruct(log), &OperationLogSession::Insert, &ClearGeneralLogsIfDue);
}

void CLocalLog::AddSystemLog(const SystemLogStruct& log)
{
    PostInsert(SystemLogStruct(log), &SystemLogSession::Insert, &ClearGeneralLogsIfDue);
}

unsigned CLocalLog::MakeAlarmLogID()
{
    return static_cast<unsigned>(details::idAlarmLogMax.fetch_add(1) + 1);
}

void CLocalLog::SetAlarmLogUrl(const std::string& url, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime)
{
    PostUpdate(&AlarmLogSession::UpdateAlarmPicUrl, url, CachedLogID(alarmID, pulseNo), alarmID, pulseNo, occurTime);
}

void CLocalLog::SetAlarmLogComment(const std::string& comment, unsigned alarmID, unsigned pulseNo,
                                   std::int64_t occurTime)
{
    PostUpdate(&UpdateComment, comment, kLocalLogNoLogID, alarmID, pulseNo, occurTime);
}

void CLocalLog::SetAlarmLogDetail(const std::string& detail, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime)
{
    PostUpdate(&AlarmLogSession::UpdateDetail, detail, CachedLogID(alarmID, pulseNo), alarmID, pulseNo, occurTime);
}

bool CLocalLog::FindAlarmLogs(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                              const std::vector<unsigned>& userIDs, unsigned long limit) const
{
    if (!IsRange(begin, end))
        return false;
    AlarmLogSession::Query(logs, begin, end, userIDs, limit);
    return true;
}

bool CLocalLog::FindAlarmLogsEx(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                                const std::vector<unsigned>& userIDs, unsigned long limit, std::int32_t alarmType,
                                const std::string& deviceGUID, const std::string& deviceName,
                                const std::string& detail) const
{
    if (!IsRange(begin, end))
        return false;
    AlarmLogSession::QueryEx(logs, begin, end, userIDs, limit, alarmType, deviceGUID, deviceName, detail);
    return true;
}

bool CLocalLog::FindOperationLogs(std::vector<OperationLogStruct>& logs, std::int64_t begin, std::int64_t end,
                                  const std::vector<unsigned>& userIDs, unsigned long limit) const
{
    if (!IsRange(begin, end))
        return false;
    OperationLogSession::Query(logs, begin, end, userIDs, limit);
    return true;
}

bool CLocalLog::FindOperationLogsStornix(std::vector<OperationLogStruct>& logs, std::int64_t begin, std::int64_t end,
                                         unsigned long limit) const
{
    if (!IsRange(begin, end))
        return false;
    OperationLogSession::QueryAll(logs, begin, end, limit);
    return true;
}

bool CLocalLog::FindSystemLogs(std::vector<SystemLogStruct>& logs, std::int64_t begin, std::int64_t end,
                               const std::vector<unsigned>& userIDs, unsigned long limit) const
{
    if (!IsRange(begin, end))
        return false;
    SystemLogSession::Query(logs, begin, end, userIDs, limit);
    return true;
}

bool CLocalLog::FindAlarmLogsAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                                   std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit) const
{
    if (!IsRange(afterTime, end))
        return false;
    AlarmLogSession::QueryAfter(logs, afterTime, afterID, end, userIDs, limit);
    return true;
}

bool CLocalLog::FindAlarmLogsExAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime,
                                     std::int32_t afterID, std::int64_t end, const std::vector<unsigned>& userIDs,
                                     unsigned long limit, std::int32_t alarmType, const std::string& deviceGUID,
                                     const std::string& deviceName, const std::string& detail) const
{
    if (!IsRange(afterTime, end))
        return false;
    AlarmLogSession::QueryExAfter(logs, afterTime, afterID, end, userIDs, limit, alarmType, deviceGUID, deviceName,
                                  detail);
    return true;
}

bool CLocalLog::FindOperationLogsAfter(std::vector<OperationLogStruct>& logs, std::int64_t afterTime,
                                       std::int32_t afterID, std::int64_t end, const std::vector<unsigned>& userIDs,
                                       unsigned long limit) const
{
    if (!IsRange(afterTime, end))
        return false;
    OperationLogSession::QueryAfter(logs, afterTime, afterID, end, userIDs, limit);
    return true;
}

bool CLocalLog::FindSystemLogsAfter(std::vector<SystemLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                                    std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit) const
{
    if (!IsRange(afterTime, end))
        return false;
    SystemLogSession::QueryAfter(logs, afterTime, afterID, end, userIDs, limit);
    return true;
}

unsigned long CLocalLog::CountAlarmLogs(std::int64_t begin, std::int64_t end, const std::vector<unsigned>& userIDs,
                                        unsigned long limit) const
{
    return IsRange(begin, end) ? CountUserLogs("AlarmLog", begin, end, userIDs, limit) : 0;
}

unsigned long CLocalLog::CountOperationLogs(std::int64_t begin, std::int64_t end, const std::vector<unsigned>& userIDs,
                                            unsigned long limit) const
{
    return IsRange(begin, end) ? CountUserLogs("OperationLog", begin, end, userIDs, limit) : 0;
}

unsigned long CLocalLog::CountSystemLogs(std::int64_t begin, std::int64_t end, const std::vector<unsigned>& userIDs,
                                         unsigned long limit) const
{
    return IsRange(begin, end) ? CountUserLogs("SystemLog", begin, end, userIDs, limit) : 0;
}

void CLocalLog::ClearExpiredLog()
{
    ClearExpiredGeneralLogs();
}

}  // namespace corvane
