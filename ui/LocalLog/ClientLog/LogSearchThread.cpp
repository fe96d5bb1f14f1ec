// Each kind comes from the local log in pages in (time, ID) order, so the
// three kinds are merged record by record: a page of each and the one read
// ahead are held at a time, and a stop takes effect before the next record.
#include "ui/LocalLog/ClientLog/LogSearchThread.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <future>
#include <new>
#include <string>
#include <unordered_map>

#include <QHash>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/DataItemRole.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include "ui/LocalLog/ClientLog/LogSearchData.h"
#include "ui/LocalLog/ClientLogText.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::CItemDataRole;
using CorvaGUIToolkit::CTreeViewItem;
using corvane::loggers::kLogSearch;

struct ClientLogRange
{
    std::int64_t begin = -1;
    std::int64_t end = -1;
    std::vector<unsigned> users;
    unsigned pageSize = CLogSearchThread::kPageSize;
    unsigned maxRows = CLogSearchThread::kMaxRows;
};

enum ClientLogColumn
{
    ClientLogTimeColumn = 0,
    ClientLogUserColumn = 1,
    ClientLogCategoryColumn = 2,
    ClientLogTypeColumn = 3,
    ClientLogDeviceColumn = 4,
    ClientLogDeviceCategoryColumn = 5,
    ClientLogDetailColumn = 6,
    ClientLogGroupColumn = 7,
    ClientLogElementColumn = 8,
    ClientLogElementTypeColumn = 9,
    ClientLogMediaColumn = 10,
    ClientLogCommentColumn = 11,
};

QString ClientLogCategoryText(std::int32_t category)
{
    QString text;
    LogType::LogTypeToQString(text, static_cast<LogType::Type>(category));
    return text;
}

QString ClientAlarmTypeText(std::int32_t type)
{
    return com::AlarmTypeToString(static_cast<corvane::Alarm::AlarmType>(type));
}

// The code tables of the columns; the type of a row is read in its category's table.
enum ClientLogCodeTable
{
    ClientLogCategoryCodes,
    ClientLogDeviceCategoryCodes,
    ClientLogElementTypeCodes,
    ClientLogTypeCodes,  // then one table per category
};

using ClientLogCodeText = QString (*)(std::int32_t);

// The values an item of a row holds, and those a row with a picture or clip adds.
constexpr std::size_t kClientLogItemValues = 14;
constexpr std::size_t kClientLogMediaValues = 8;
// Texts kept per column for the items to share; beyond it the column starts afresh.
constexpr std::size_t kClientLogSharedTexts = 4096;

// Turns rows into table items. Records of a search come in runs of one
// second and repeat a few codes, devices, groups and users, so times, code
// texts and the texts of a column are converted once and the items share them.
class CClientLogItemBuilder
{
public:
    CTreeViewItem* Build(const CLogSearchData& row)
    {
        static const ClientLogCodeText typeTexts[] = {ClientAlarmTypeText, com::OperationTypeToString,
                                                      com::SystemTypeToString};
        auto* item = new CTreeViewItem;
        const std::string icon = row.GetIconPath();
        item->ReserveData(kClientLogItemValues + (icon.empty() ? 0 : kClientLogMediaValues));
        // The time first: the table's sort, by time unless the user chose
        // another column, finds it among the item's first values.
        item->SetData(TimeText(row.GetOccurTime()), Qt::DisplayRole, ClientLogTimeColumn);
        item->SetData(0, Qt::CheckStateRole, ClientLogTimeColumn);
        item->SetData(Text(ClientLogCommentColumn, row.GetComment()), Qt::DisplayRole, ClientLogCommentColumn);
        item->SetData(Text(ClientLogUserColumn, row.GetUserName()), Qt::DisplayRole, ClientLogUserColumn);
        const LogType::Type category = row.GetLogCategory();
        const QString categoryText = CodeText(ClientLogCategoryCodes, category, ClientLogCategoryText);
        item->SetData(categoryText, Qt::DisplayRole, ClientLogCategoryColumn);
        if (category >= LogType::AlarmLog && category <= LogType::SystemLog) {
            item->SetData(CodeText(ClientLogTypeCodes + category, row.GetLogType(), typeTexts[category]),
                          Qt::DisplayRole, ClientLogTypeColumn);
        }
        // The client log backup finds each category's rows by this.
        item->SetData(categoryText, CItemDataRole::ClientLogMainTypeRole, ClientLogTypeColumn);
        // ... and by this once the language has changed since the search.
        item->SetData(LogType::LogTypeName(category), CItemDataRole::ClientLogKindRole, ClientLogTypeColumn);
        item->SetData(Text(ClientLogDeviceColumn, row.GetDeviceName()), Qt::DisplayRole, ClientLogDeviceColumn);
        item->SetData(CodeText(ClientLogDeviceCategoryCodes, row.GetDeviceCategory(), com::ServerTypeToString),
                      Qt::DisplayRole, ClientLogDeviceCategoryColumn);
        item->SetData(Text(ClientLogDetailColumn, row.GetDetailInfo()), Qt::DisplayRole, ClientLogDetailColumn);
        item->SetData(Text(ClientLogGroupColumn, row.GetGroupName()), Qt::DisplayRole, ClientLogGroupColumn);
        item->SetData(Text(ClientLogElementColumn, row.GetElementName()), Qt::DisplayRole, ClientLogElementColumn);
        item->SetData(CodeText(ClientLogElementTypeCodes, row.GetElementType(), com::ObjectTypeToString),
                      Qt::DisplayRole, ClientLogElementTypeColumn);
        if (!icon.empty())
            SetMedia(*item, row, icon);
        return item;
    }

private:
    // What the page needs to open a row's picture or clip.
    static void SetMedia(CTreeViewItem& item, const CLogSearchData& row, const std::string& icon)
    {
        item.SetData(QString::fromUtf8(icon.c_str()), CItemDataRole::PicturePathRole, ClientLogMediaColumn);
        item.SetData(static_cast<uint>(row.GetElementID()), CItemDataRole::CameraIDRole, ClientLogMediaColumn);
        item.SetData(static_cast<uint>(row.GetVideoFileID()), CItemDataRole::VideoFileIDRole, ClientLogMediaColumn);
        item.SetData(static_cast<uint>(row.GetPictureFileID()), CItemDataRole::PictureFileIDRole, ClientLogMediaColumn);
        item.SetData(CorvaGUIToolkit::ConvertToUnicode(row.GetPictureUrl()), CItemDataRole::PictureUrlRole,
                     ClientLogMediaColumn);
        item.SetData(QString::fromUtf8(row.GetStorageServerGUID().c_str()), CItemDataRole::StorageServerGUIDRole,
                     ClientLogMediaColumn);
        item.SetData(static_cast<int>(row.GetDeviceCategory()), Dataloom::DeviceCategoryRole, ClientLogMediaColumn);
        item.SetData(static_cast<uint>(row.GetStorageServerID()), CItemDataRole::StorageServerIDRole,
                     ClientLogMediaColumn);
    }

    QString TimeText(std::int64_t occurTime)
    {
        // Shown as the unsigned 32-bit count of seconds the table has always shown.
        const std::uint32_t seconds = static_cast<std::uint32_t>(occurTime);
        if (!m_bHasLastTime || seconds != m_nLastTime) {
            m_strLastTime = QString::fromLatin1(Foundry::TimeUtil::TimeT2StrDatetime(seconds).c_str());
            m_nLastTime = seconds;
            m_bHasLastTime = true;
        }
        return m_strLastTime;
    }

    QString Text(ClientLogColumn column, const std::string& text)
    {
        std::unordered_map<std::string, QString>& texts = m_mapTexts[column];
        const auto found = texts.find(text);
        if (found != texts.end())
            return found->second;
        if (texts.size() >= kClientLogSharedTexts)
            texts.clear();
        return texts.emplace(text, CorvaGUIToolkit::ConvertToUnicode(text)).first->second;
    }

    QString CodeText(int table, std::int32_t code, ClientLogCodeText lookUp)
    {
        const quint64 key = quint64(quint32(table)) << 32 | quint32(code);
        auto found = m_hashCodeTexts.constFind(key);
        if (found == m_hashCodeTexts.constEnd())
            found = m_hashCodeTexts.insert(key, lookUp(code));
        return *found;
    }

    QHash<quint64, QString> m_hashCodeTexts;
    std::unordered_map<std::string, QString> m_mapTexts[ClientLogCommentColumn + 1];
    bool m_bHasLastTime = false;
    std::uint32_t m_nLastTime = 0;
    QString m_strLastTime;
};

template <class Record>
struct ClientLogKindRules
{
    const char* name;  // as the progress lines name the kind
    bool (corvane::CLocalLog::*find)(std::vector<Record>&, std::int64_t, std::int64_t, const std::vector<unsigned>&,
                                     unsigned long) const;
    bool (corvane::CLocalLog::*findAfter)(std::vector<Record>&, std::int64_t, std::int32_t, std::int64_t,
                                          const std::vector<unsigned>&, unsigned long) const;
};

class IClientLogPages
{
public:
    virtual ~IClientLogPages() = default;
    // The time of the kind's next record, read with the next page when due;
    // false when the kind has no more to give.
    virtual bool Peek(std::int64_t& time) = 0;
    // The item of that record; the kind moves on past it.
    virtual CTreeViewItem* TakeItem(CClientLogItemBuilder& builder, std::int32_t index) = 0;
};

// One kind's records, page by page, up to its share of the limit. The first
// page is read at once; each later one is read ahead on the thread pool while
// the items of the page before are built.
template <class Record, class Row>
class CClientLogPages : public IClientLogPages
{
public:
    CClientLogPages(const ClientLogKindRules<Record>& rules, const corvane::CLocalLog& log, const ClientLogRange& range,
                    unsigned long share, std::function<bool()> isStopped)
        : m_rules(rules), m_log(log), m_range(range), m_nShare(share), m_isStopped(std::move(isStopped))
    {
    }

    ~CClientLogPages() override { WaitForNext(); }

    bool Peek(std::int64_t& time) override
    {
        if (m_nNext == m_vecPage.size() && !ReadPage())
            return false;
        time = m_vecPage[m_nNext].OccurTime;
        return true;
    }

    CTreeViewItem* TakeItem(CClientLogItemBuilder& builder, std::int32_t index) override
    {
        const Row row(m_vecPage[m_nNext++], index);
        return builder.Build(row);
    }

private:
    bool ReadPage()
    {
        m_vecPage.clear();
        m_nNext = 0;
        if (m_nPages == 0) {
            if (m_nShare == 0)
                return false;
            m_nAskedLimit = std::min<unsigned long>(m_range.pageSize, m_nShare);
            Fetch(m_vecPage, m_nPages++, m_nAskedLimit, -1, -1);
        } else if (m_bNextAsked) {
            WaitForNext();
            m_bNextAsked = false;
            m_vecPage.swap(m_vecNext);
        } else {
            return false;
        }
        m_nRead += m_vecPage.size();
        if (m_vecPage.empty())
            return false;
        // A page short of what was asked is the last.
        if (m_vecPage.size() == m_nAskedLimit && m_nRead < m_nShare && !m_isStopped())
            AskNext();
        return true;
    }

    void AskNext()
    {
        m_nAskedLimit = std::min<unsigned long>(m_range.pageSize, m_nShare - m_nRead);
        m_vecNext.clear();
        m_bNextAsked = true;
        // A thread of its own per page, so that a thread checker sees the hand-over.
        m_futureNext = std::async(
            std::launch::async, [this, page = m_nPages++, limit = m_nAskedLimit, afterTime = m_vecPage.back().OccurTime,
                                 afterID = m_vecPage.back().ID] { Fetch(m_vecNext, page, limit, afterTime, afterID); });
    }

    // Page 0 is the range's first; a later one follows the record (afterTime, afterID).
    void Fetch(std::vector<Record>& page, int number, unsigned long limit, std::int64_t afterTime,
               std::int32_t afterID) const
    {
        LogPage(number, "begin.");
        try {
            if (number == 0)
                (m_log.*m_rules.find)(page, m_range.begin, m_range.end, m_range.users, limit);
            else
                (m_log.*m_rules.findAfter)(page, afterTime, afterID, m_range.end, m_range.users, limit);
        } catch (const std::bad_alloc&) {
            FOUNDRY_LOG_ERROR(kLogSearch, "No memory for a page of the %s log; the search goes on without the rest.",
                              m_rules.name);
            page.clear();
        }
        LogPage(number, "end, size: " + std::to_string(page.size()) + ".");
    }

    void LogPage(int number, const std::string& what) const
    {
        if (number == 0)
            FOUNDRY_LOG_INFO(kLogSearch, "first time search %s log %s", m_rules.name, what.c_str());
        else
            FOUNDRY_LOG_INFO(kLogSearch, "%d time search %s log %s", number, m_rules.name, what.c_str());
    }

    const ClientLogKindRules<Record> m_rules;
    const corvane::CLocalLog& m_log;
    const ClientLogRange& m_range;
    const unsigned long m_nShare;
    const std::function<bool()> m_isStopped;
    std::vector<Record> m_vecPage;
    std::size_t m_nNext = 0;
    unsigned long m_nRead = 0;
    int m_nPages = 0;  // asked for so far
    unsigned long m_nAskedLimit = 0;
    // The page read ahead; only the pool thread touches it until the future has finished.
    std::vector<Record> m_vecNext;
    void WaitForNext()
    {
        if (m_futureNext.valid())
            m_futureNext.wait();
    }

    std::future<void> m_futureNext;
    bool m_bNextAsked = false;
};

const ClientLogKindRules<corvane::AlarmLogStruct> kClientAlarmLogRules{"alarm", &corvane::CLocalLog::FindAlarmLogs,
                                                                       &corvane::CLocalLog::FindAlarmLogsAfter};
const ClientLogKindRules<corvane::OperationLogStruct> kClientOperationLogRules{
    "oper", &corvane::CLocalLog::FindOperationLogs, &corvane::CLocalLog::FindOperationLogsAfter};
const ClientLogKindRules<corvane::SystemLogStruct> kClientSystemLogRules{"sys", &corvane::CLocalLog::FindSystemLogs,
                                                                         &corvane::CLocalLog::FindSystemLogsAfter};

// How many records of each kind the search keeps: alarm records first, then
// operation and system records in the room the limit leaves.
struct ClientLogShares
{
    unsigned long kept[3] = {};  // alarm, operation and system records
    bool bOutofMax = false;
};

ClientLogShares CountClientLogShares(const corvane::CLocalLog& log, const ClientLogRange& range)
{
    // One more than the limit tells whether the limit cuts the result.
    const unsigned long countTo = range.maxRows + 1ul;
    const unsigned long counted[] = {log.CountAlarmLogs(range.begin, range.end, range.users, countTo),
                                     log.CountOperationLogs(range.begin, range.end, range.users, countTo),
                                     log.CountSystemLogs(range.begin, range.end, range.users, countTo)};
    FOUNDRY_LOG_INFO(kLogSearch, "search log counted %lu alarm, %lu oper and %lu sys log.", counted[0], counted[1],
                     counted[2]);
    ClientLogShares result;
    unsigned long room = range.maxRows;
    for (int kind = 0; kind < 3; ++kind) {
        result.kept[kind] = std::min(counted[kind], room);
        room -= result.kept[kind];
    }
    result.bOutofMax = counted[0] + counted[1] + counted[2] > range.maxRows;
    return result;
}

}  // namespace

CLogSearchThread::CLogSearchThread() : m_nBegin(std::time(nullptr)), m_nEnd(m_nBegin) {}

CLogSearchThread::~CLogSearchThread()
{
    StopAndWait();
}

void CLogSearchThread::SetLimits(unsigned pageSize, unsigned maxRows)
{
    const std::lock_guard<std::mutex> lock(m_paramMutex);
    m_nPageSize = std::max(pageSize, 1u);
    m_nMaxRows = maxRows;
}

void CLogSearchThread::SetLogInfo(long begin, long end, std::vector<unsigned>& users)
{
    const std::lock_guard<std::mutex> lock(m_paramMutex);
    m_nBegin = begin;
    m_nEnd = end;
    m_vecUsers = users;
}

void CLogSearchThread::run()
{
    ClientLogRange range;
    {
        const std::lock_guard<std::mutex> lock(m_paramMutex);
        range = ClientLogRange{m_nBegin, m_nEnd, m_vecUsers, m_nPageSize, m_nMaxRows};
    }
    const corvane::CLocalLog* log = Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalLog();
    if (!log) {
        FOUNDRY_LOG_ERROR(kLogSearch, "search log: the local log is not open.");
        EndSearch(false, false);
        return;
    }
    const ClientLogShares shares = CountClientLogShares(*log, range);
    const auto stopped = [this] { return IsStopped(); };
    CClientLogPages<corvane::AlarmLogStruct, CAlarmLogSearchData> alarms(kClientAlarmLogRules, *log, range,
                                                                         shares.kept[0], stopped);
    CClientLogPages<corvane::OperationLogStruct, COperatorLogSearchData> operations(kClientOperationLogRules, *log,
                                                                                    range, shares.kept[1], stopped);
    CClientLogPages<corvane::SystemLogStruct, CSystemLogSearchData> systems(kClientSystemLogRules, *log, range,
                                                                            shares.kept[2], stopped);
    // At equal times the earlier kind comes first.
    IClientLogPages* const kinds[] = {&alarms, &operations, &systems};
    CClientLogItemBuilder builder;
    std::int32_t built = 0;
    while (!IsStopped()) {
        IClientLogPages* earliest = nullptr;
        std::int64_t earliestTime = 0;
        for (IClientLogPages* kind : kinds) {
            std::int64_t time = 0;
            if (kind->Peek(time) && (!earliest || time < earliestTime)) {
                earliest = kind;
                earliestTime = time;
            }
        }
        if (!earliest)
            break;
        AppendRow(earliest->TakeItem(builder, built++));
    }
    EndSearch(built > 0, shares.bOutofMax);
    if (built > 0)
        FOUNDRY_LOG_INFO(kLogSearch, "search log finished.");
}

}  // namespace Corvane
