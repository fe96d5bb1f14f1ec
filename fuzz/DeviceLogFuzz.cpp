// A device's own log as the log page fetches it for 15 December 2026. The
// input's first byte chooses how the records arrive:
//   even  as entries of the simulated site's log, searched by the recorder and
//         the alarm-host workers: a header (records per search, answers
//         "still searching" before the first, the first IP channel, the
//         codec) and up to 64 entries, each a time, types, numbers and texts;
//   odd   as raw recorder records a device hands out on every search,
//         whatever range was asked for: a header (records per search) and up
//         to 32 records, each its 232 fixed bytes and a description that
//         may fill its field without a NUL.
// No record may come out as two rows; with every record in one search each
// becomes a row.

#include <cstring>
#include <vector>

#include <QList>
#include <QTextCodec>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "FuzzSupport.h"
#include "NuvexSDK/LogRecords.h"
#include "NuvexSDK/LogSearch.h"
#include "SimulatedSite/Site.h"
#include "ui/LocalLog/AlarmHostRemoteLogSearchThread.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/RemoteLogSearchThread.h"
#include "ui/LocalLog/TimeSteppedLogSearch.h"

namespace {

using CorvaGUIToolkit::CTreeViewItem;

constexpr int kLogin = 22;
constexpr char kGuid[] = "fuzz-log-device";
const NVX_TIME kBegin{2026, 12, 15, 0, 0, 0};
const NVX_TIME kEnd{2026, 12, 15, 23, 59, 59};

// The workers' runs, on the fuzzer's thread.
class CDeviceLogRun : public Corvane::CRemoteLogSearchThread
{
public:
    using CRemoteLogSearchThread::run;
};

class CHostLogRun : public Corvane::CAlarmHostRemoteLogSearchThread
{
public:
    using CAlarmHostRemoteLogSearchThread::run;
};

int TakeRows(Corvane::CLogSearchWorker& worker)
{
    QList<CTreeViewItem*> rows;
    worker.GetLogSearchData(rows);
    const int count = rows.size();
    qDeleteAll(rows);
    return count;
}

void CheckRows(const char* worker, int rows, int records, bool oneSearch)
{
    if (rows > records || (oneSearch && rows != records))
        corvane_fuzz::Fail(QStringLiteral("%1: %2 rows of %3 records").arg(worker).arg(rows).arg(records));
}

QTextCodec* TakeCodec(corvane_fuzz::CInputReader& input)
{
    const char* const names[] = {nullptr, "GBK", "UTF-8", "ISO-8859-1"};
    const char* name = names[input.Take<std::uint8_t>() % 4];
    return name ? QTextCodec::codecForName(name) : nullptr;
}

simsite::DeviceLogEntry TakeEntry(corvane_fuzz::CInputReader& input)
{
    simsite::DeviceLogEntry entry;
    entry.time = simsite::DeviceSeconds(2026, 12, 15, 0, 0, 0) + input.Take<std::int32_t>() % 100000;
    entry.majorType = input.Take<std::uint8_t>() % 6;
    entry.minorType = input.Take<std::uint16_t>();
    entry.channel = input.Take<std::uint32_t>();
    entry.alarmInput = input.Take<std::uint32_t>();
    entry.parameter = input.Take<std::uint16_t>();
    entry.logSet = input.Take<std::uint8_t>() % 2;
    entry.localOperator = input.TakeShortText();
    entry.remoteOperator = input.TakeShortText();
    entry.ipv4 = input.TakeShortText();
    entry.ipv6 = input.TakeShortText();
    entry.description = input.TakeText(input.Take<std::uint16_t>() % 12000);
    return entry;
}

void SearchSite(corvane_fuzz::CInputReader& input)
{
    const std::size_t cap = input.Take<std::uint8_t>();
    simsite::CSite::Instance()->Logs().SetRecordCap(kGuid, cap);
    simsite::CSite::Instance()->Logs().SetSearchingAnswers(kGuid, input.Take<std::uint8_t>() % 4);
    const std::uint32_t firstIPChannel = input.Take<std::uint32_t>();
    QTextCodec* codec = TakeCodec(input);
    std::vector<simsite::DeviceLogEntry> entries;
    while (input.Left() > 0 && entries.size() < 64)
        entries.push_back(TakeEntry(input));
    const std::int64_t from = simsite::DeviceSeconds(2026, 12, 15, 0, 0, 0);
    const int inRange = static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.time >= from && entry.time <= from + 86399;
    }));
    simsite::CSite::Instance()->Logs().SetLog(kGuid, entries);

    NVX_TIME begin = kBegin;
    NVX_TIME end = kEnd;
    CDeviceLogRun device;
    device.SetPollInterval(0);
    device.SetStartDChanNo(firstIPChannel);
    device.SetQueryInfo(kLogin, codec, &begin, &end);
    device.run();
    CheckRows("recorder", TakeRows(device), inRange, cap == 0);
    CHostLogRun host;
    host.SetPollInterval(0);
    host.SetQueryInfo(kLogin, &begin, &end);
    host.run();
    CheckRows("alarm host", TakeRows(host), inRange, cap == 0);
}

// A recorder that ignores the range asked for: every search hands out its
// records from the first, at most cap of them (0: all).
class CRawLogSource : public Corvane::CDeviceLogV30Source
{
public:
    CRawLogSource(std::vector<NVX_LOG_V30> records, std::size_t cap)
        : CDeviceLogV30Source(-1, 0), m_vecRecords(std::move(records)), m_nCap(cap)
    {
    }

    int Open(const NVX_TIME&, const NVX_TIME&) override
    {
        m_nNext = 0;
        return 1;
    }
    int Next(int) override
    {
        if (m_nNext >= m_vecRecords.size() || (m_nCap != 0 && m_nNext >= m_nCap))
            return NVX_LOG_NO_MORE;
        m_record = m_vecRecords[m_nNext++];
        return NVX_LOG_FOUND;
    }
    void Close(int) override {}

    CTreeViewItem* BuildRow() override
    {
        auto* row = new CTreeViewItem(m_texts.TimeText(m_record.strLogTime));
        row->SetData(m_texts.Share(com::GetLogMajorType(m_record.dwMajorType)), Qt::DisplayRole, 1);
        row->SetData(m_texts.Share(com::GetLogMinorType(m_record.dwMajorType, m_record.dwMinorType)), Qt::DisplayRole,
                     2);
        row->SetData(QString::fromLatin1(Corvane::RecordField(m_record.sNetUser)), Qt::DisplayRole, 3);
        row->SetData(QString::fromLatin1(Corvane::RecordField(m_record.sPanelUser)), Qt::DisplayRole, 4);
        row->SetData(QString::fromStdString(com::GetRemoteHostAddr(&m_record)), Qt::DisplayRole, 5);
        row->SetData(QString::fromLatin1(Corvane::RecordField(m_record.sInfo)), Qt::DisplayRole, 7);
        return row;
    }

private:
    std::vector<NVX_LOG_V30> m_vecRecords;
    std::size_t m_nCap;
    std::size_t m_nNext = 0;
};

NVX_LOG_V30 TakeRecord(corvane_fuzz::CInputReader& input)
{
    NVX_LOG_V30 record;
    const std::vector<std::uint8_t> fixed = input.TakeBlock(offsetof(NVX_LOG_V30, sInfo));
    std::memcpy(&record, fixed.data(), fixed.size());
    const std::string text = input.TakeShortText();
    const bool fills = input.Take<std::uint8_t>() % 2 == 1;
    std::memset(record.sInfo, 0, sizeof record.sInfo);
    for (std::size_t at = 0; at < sizeof record.sInfo && !text.empty(); at += text.size()) {
        std::memcpy(record.sInfo + at, text.data(), std::min(text.size(), sizeof record.sInfo - at));
        if (!fills)
            break;
    }
    return record;
}

void SearchRaw(corvane_fuzz::CInputReader& input)
{
    const std::size_t cap = input.Take<std::uint8_t>();
    std::vector<NVX_LOG_V30> records;
    while (input.Left() > 0 && records.size() < 32)
        records.push_back(TakeRecord(input));
    const int count = static_cast<int>(records.size());
    CRawLogSource source(std::move(records), cap);
    int rows = 0;
    Corvane::LogSearchRun run;
    run.stopped = [] { return false; };
    run.append = [&rows](CTreeViewItem* row) {
        ++rows;
        delete row;
    };
    run.pollIntervalMs = 0;
    Corvane::RunTimeSteppedSearch(source, kBegin, kEnd, run);
    CheckRows("raw records", rows, count, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvane_fuzz::SiteFor(kLogin, simsite::DeviceInfo{kGuid, "Fuzz log device", "192.0.2.22", 8000, 4});
    corvane_fuzz::CInputReader input(data, size);
    if (input.Take<std::uint8_t>() % 2 == 0)
        SearchSite(input);
    else
        SearchRaw(input);
    return 0;
}
