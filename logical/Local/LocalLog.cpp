#include "logical/Local/LocalLog.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <memory>
#include <mutex>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Task.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LogIDCacheManager.h"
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

class CLocalDBBeginTask : public Foundry::CTask
{
public:
    CLocalDBBeginTask() { ++g_beginCount; }
    ~CLocalDBBeginTask() override { --g_beginCount; }
    void Exec() override { OperationLogSession::Begin(); }
};

class CLocalDBCommitTask : public Foundry::CTask
{
public:
    CLocalDBCommitTask() { ++g_commitCount; }
    ~CLocalDBCommitTask() override { --g_commitCount; }
    void Exec() override { OperationLogSession::Commit(); }
};

bool IsBatchOpen()
{
    return g_beginCount > 0 || g_commitCount > 0;
}

// Once more than kBatchThreshold tasks wait, runs them all in one
// transaction: a begin task goes ahead of them and a commit task behind them.
// Tasks posted while the batch is open queue behind its commit.
void OptimizationLog()
{
    CMessageLoopForLog& loop = LocalLogLoop();
    if (IsBatchOpen() || loop.GetWorkTaskCount() <= CLocalLog::kBatchThreshold)
        return;
    std::lock_guard<std::mutex> lock(g_batchMutex);
    const std::size_t waiting = loop.GetWorkTaskCount();
    if (IsBatchOpen() || waiting <= CLocalLog::kBatchThreshold)
        return;
    loop.PostPriorityTask(std::make_unique<CLocalDBBeginTask>());
    loop.PostTask(std::make_unique<CLocalDBCommitTask>());
    FOUNDRY_LOG_INFO(kLogical, "Log db start a transaction. Begin count: %d, Commit count: %d, Task count: %d",
                     g_beginCount.load(), g_commitCount.load(), static_cast<int>(waiting));
}

// A queued write. Before writing it applies the batching rule once more, so
// that a burst outlasting one batch goes on in batches even when no further
// write comes to open the next one.
class CLogWriteTask : public Foundry::CTask
{
public:
    void Exec() final
    {
        OptimizationLog();
        Write();
    }

protected:
    virtual void Write() = 0;
};

template <class Record>
class CInsertLogTask : public CLogWriteTask
{
public:
    using Insert = void (*)(const Record&);
    using AfterInsert = void (*)();

    CInsertLogTask(const Record& log, Insert insert, AfterInsert afterInsert)
        : m_log(log), m_pInsert(insert), m_pAfterInsert(afterInsert)
    {
    }

private:
    void Write() override
    {
        m_pInsert(m_log);
        m_pAfterInsert();
    }

    const Record m_log;
    const Insert m_pInsert;
    const AfterInsert m_pAfterInsert;
};

// A change of one text column of an alarm-log row, found by its ID or, when
// that is kLocalLogNoLogID, by occurrence time, alarm and pulse.
class CUpdateAlarmLogTask : public CLogWriteTask
{
public:
    using Update = void (*)(const std::string& text, unsigned logID, unsigned alarmID, unsigned pulseNo,
                            std::int64_t occurTime);

    CUpdateAlarmLogTask(Update update, const std::string& text, unsigned logID, unsigned alarmID, unsigned pulseNo,
                        std::int64_t occurTime)
        : m_pUpdate(update), m_strText(text), m_nLogID(logID), m_nAlarmID(alarmID), m_nPulseNo(pulseNo),
          m_tmOccur(occurTime)
    {
    }

private:
    void Write() override { m_pUpdate(m_strText, m_nLogID, m_nAlarmID, m_nPulseNo, m_tmOccur); }

    const Update m_pUpdate;
    const std::string m_strText;
    const unsigned m_nLogID;
    const unsigned m_nAlarmID;
    const unsigned m_nPulseNo;
    const std::int64_t m_tmOccur;
};

void UpdateComment(const std::string& comment, unsigned, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime)
{
    AlarmLogSession::UpdateComment(comment, alarmID, pulseNo, occurTime);
}

void Post(std::unique_ptr<Foundry::CTask> task)
{
    LocalLogLoop().PostTask(std::move(task));
    OptimizationLog();
}

template <class Record>
void PostInsert(const Record& log, void (*insert)(const Record&), void (*afterInsert)())
{
    Post(std::make_unique<CInsertLogTask<Record>>(log, insert, afterInsert));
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

}  // namespace

CLocalLog::CLocalLog()
{
    details::idAlarmLogMax = AlarmLogSession::QueryMaxAlarmID();
}

void CLocalLog::AddAlarmLog(const AlarmLogStruct& log)
{
    PostInsert(log, &AlarmLogSession::Insert, &ClearGeneralLogsIfDue);
}

void CLocalLog::AddThermometricLog(const ThermometricLogStruct& log)
{
    PostInsert(log, &ThermometricLogSession::Insert, &ClearThermometricLogsIfDue);
}

void CLocalLog::AddOperationLog(const OperationLogStruct& log)
{
    PostInsert(log, &OperationLogSession::Insert, &ClearGeneralLogsIfDue);
}

void CLocalLog::AddSystemLog(const SystemLogStruct& log)
{
    PostInsert(log, &SystemLogSession::Insert, &ClearGeneralLogsIfDue);
}

unsigned CLocalLog::MakeAlarmLogID()
{
    return static_cast<unsigned>(details::idAlarmLogMax.fetch_add(1) + 1);
}

void CLocalLog::SetAlarmLogUrl(const std::string& url, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime)
{
    Post(std::make_unique<CUpdateAlarmLogTask>(&AlarmLogSession::UpdateAlarmPicUrl, url, CachedLogID(alarmID, pulseNo),
                                               alarmID, pulseNo, occurTime));
}

void CLocalLog::SetAlarmLogComment(const std::string& comment, unsigned alarmID, unsigned pulseNo,
                                   std::int64_t occurTime)
{
    Post(std::make_unique<CUpdateAlarmLogTask>(&UpdateComment, comment, kLocalLogNoLogID, alarmID, pulseNo, occurTime));
}

void CLocalLog::SetAlarmLogDetail(const std::string& detail, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime)
{
    Post(std::make_unique<CUpdateAlarmLogTask>(&AlarmLogSession::UpdateDetail, detail, CachedLogID(alarmID, pulseNo),
                                               alarmID, pulseNo, occurTime));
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

void CLocalLog::ClearExpiredLog()
{
    ClearExpiredGeneralLogs();
}

}  // namespace corvane
