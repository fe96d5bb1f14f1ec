#include "ui/LocalLog/StornixLogSearchThread.h"

#include <algorithm>
#include <vector>

#include <QDateTime>
#include <QMutexLocker>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "NuvexSDK/LogSearch.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "ui/LocalLog/ClientLogText.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/TimeSteppedLogSearch.h"

namespace {

using Corvane::RecordField;

const char kStornixSnapshotIcon[] = ":/Corvane/Menu/Images/System/Menu/SnapShot.png";
const char kStornixVideoIcon[] = ":/Corvane/Menu/Images/System/Menu/Video.png";
constexpr int kStornixOperationColumn = 8;

QString StornixText(const QByteArray& text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text.toStdString());
}

// One pass over the recorder service's log: pass 0 its main log, 1 the
// entries it keeps apart.
class CStornixLogSource : public Corvane::CDeviceLogV30Source
{
public:
    CStornixLogSource(const CStornixLogSearchThread& thread, int loginHandle, int pass)
        : CDeviceLogV30Source(loginHandle, pass), m_thread(thread)
    {
    }

    int Open(const NVX_TIME& start, const NVX_TIME& end) override
    {
        const int handle = CDeviceLogV30Source::Open(start, end);
        if (m_nOpened++ == 0 && handle < 0)
            m_bFirstRefused = true;
        return handle;
    }

    CTreeViewItem* BuildRow() override
    {
        auto* row = new CTreeViewItem(m_texts.TimeText(m_record.strLogTime));
        row->SetData(m_texts.Share(com::GetLogMajorType(m_record.dwMajorType)), Qt::DisplayRole, 1);
        row->SetData(m_texts.Share(com::GetLogMinorType(m_record.dwMajorType, m_record.dwMinorType)),
                     Qt::DisplayRole, 2);
        row->SetData(m_texts.Share(StornixText(RecordField(m_record.sNetUser))), Qt::DisplayRole, 3);
        row->SetData(m_texts.Share(StornixText(RecordField(m_record.sPanelUser))), Qt::DisplayRole, 4);
        const QString address = m_nLogSet == 0 ? QString::fromLatin1(com::GetRemoteHostAddr(&m_record).c_str())
                                             : QString::fromLatin1(RecordField(m_record.sRemoteHostIPv4));
        row->SetData(m_texts.Share(address), Qt::DisplayRole, 5);
        const std::string channel =
            m_record.dwChannel == 0 ? std::string() : m_thread.FindChannelByChannelNo(m_record.dwChannel);
        row->SetData(m_texts.Share(StornixText(QByteArray::fromStdString(channel))), Qt::DisplayRole, 6);
        const QString description = m_texts.Share(StornixText(RecordField(m_record.sInfo)));
        row->SetData(description, Qt::DisplayRole, 7);
        row->SetData(description, Qt::ToolTipRole, 7);
        return row;
    }

    bool FirstRefused() const { return m_bFirstRefused; }

private:
    const CStornixLogSearchThread& m_thread;
    int m_nOpened = 0;
    bool m_bFirstRefused = false;
};

CTreeViewItem* StornixOperationRow(const corvane::OperationLogStruct& record)
{
    auto* row = new CTreeViewItem;
    row->SetData(QString(), Qt::DisplayRole, kStornixOperationColumn);
    row->SetData(QDateTime::fromSecsSinceEpoch(record.OccurTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                 Qt::DisplayRole, 0);
    row->SetData(CStornixLogSearchThread::tr("Operation"), Qt::DisplayRole, 1);
    row->SetData(com::OperationTypeToString(record.LogType), Qt::DisplayRole, 2);
    row->SetData(QString(), Qt::DisplayRole, 3);
    row->SetData(CorvaGUIToolkit::ConvertToUnicode(record.UserName), Qt::DisplayRole, 4);
    for (int column = 5; column < kStornixOperationColumn; ++column)
        row->SetData(QString(), Qt::DisplayRole, column);
    const char* icon = record.PictureFileID != -1 ? kStornixSnapshotIcon
                       : record.VideoFileID != -1  ? kStornixVideoIcon
                                                   : nullptr;
    if (icon) {
        row->SetData(QString::fromLatin1(icon), CorvaGUIToolkit::PicturePathRole, kStornixOperationColumn);
        row->SetData(uint(record.ElementID), CorvaGUIToolkit::CameraIDRole, kStornixOperationColumn);
        row->SetData(uint(record.VideoFileID), CorvaGUIToolkit::VideoFileIDRole, kStornixOperationColumn);
        row->SetData(uint(record.PictureFileID), CorvaGUIToolkit::PictureFileIDRole, kStornixOperationColumn);
    }
    return row;
}

// Seconds since 1970 of the device time, taken as local time.
std::int64_t StornixSeconds(const NVX_TIME& time)
{
    return QDateTime(QDate(time.dwYear, time.dwMonth, time.dwDay), QTime(time.dwHour, time.dwMinute, time.dwSecond))
        .toSecsSinceEpoch();
}

}  // namespace

CStornixLogSearchThread::CStornixLogSearchThread(QObject* parent) : QThread(parent)
{
    // Pages travel queued to a consumer on another thread.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
}

CStornixLogSearchThread::~CStornixLogSearchThread()
{
    Stop();
    wait();
}

void CStornixLogSearchThread::SetQueryInfo(int loginHandle, NVX_TIME* begin, NVX_TIME* end)
{
    QMutexLocker lock(&m_mutex);
    m_nLoginHandle = loginHandle;
    m_bTimesSet = begin && end;
    m_struBegin = begin ? *begin : NVX_TIME{};
    m_struEnd = end ? *end : NVX_TIME{};
}

bool CStornixLogSearchThread::StartThread()
{
    if (isRunning())
        return false;
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = false;
    }
    start(QThread::InheritPriority);
    return true;
}

void CStornixLogSearchThread::StartNow()
{
    QMutexLocker lock(&m_mutex);
    m_pageWait.wakeAll();
}

void CStornixLogSearchThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_pageWait.wakeAll();
}

std::string CStornixLogSearchThread::FindChannelByChannelNo(unsigned int /*channel*/) const
{
    return std::string();
}

void CStornixLogSearchThread::GetStornixDevice() {}

void CStornixLogSearchThread::SetPollInterval(int milliseconds)
{
    m_nPollIntervalMs = milliseconds;
}

bool CStornixLogSearchThread::Deliver(QList<CTreeViewItem*>& page, int position, int total)
{
    QMutexLocker lock(&m_mutex);
    emit SignalSetLogInfoToView(page, position, total);
    page.clear();
    if (!m_bStop)
        m_pageWait.wait(&m_mutex);
    return !m_bStop;
}

void CStornixLogSearchThread::run()
{
    QMutexLocker lock(&m_mutex);
    const int loginHandle = m_nLoginHandle;
    const bool timesSet = m_bTimesSet;
    const NVX_TIME begin = m_struBegin;
    const NVX_TIME end = m_struEnd;
    lock.unlock();

    int taken = 0;
    bool going = loginHandle >= 0 && timesSet;
    for (int pass = 0; going && pass < 2 && !m_bStop; ++pass) {
        // Rows leave in pages as they come: a search's records are all the
        // run holds besides the page being filled.
        QList<CTreeViewItem*> page;
        int delivered = 0;
        Corvane::LogSearchRun run;
        run.stopped = [this] { return m_bStop.load(); };
        run.append = [&](CTreeViewItem* row) {
            page << row;
            if (page.size() == kPageRows) {
                delivered += page.size();
                Deliver(page, delivered, delivered);
            }
        };
        run.pollIntervalMs = m_nPollIntervalMs;
        run.limit = kMaxRows - taken;
        CStornixLogSource source(*this, loginHandle, pass);
        Corvane::RunTimeSteppedSearch(source, begin, end, run);
        taken += run.taken;
        if (!page.isEmpty() && !m_bStop)
            Deliver(page, delivered + page.size(), delivered + page.size());
        qDeleteAll(page);
        // The recorder service refusing its first search ends the run.
        going = !(pass == 0 && source.FirstRefused());
    }
    if (going && !m_bStop)
        SearchOperationLog(begin, end, taken);
    emit SignalOver();
}

void CStornixLogSearchThread::SearchOperationLog(const NVX_TIME& begin, const NVX_TIME& end, int& taken)
{
    const corvane::CLocalLog* log = Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalLog();
    if (!log)
        return;
    const std::int64_t last = StornixSeconds(end);
    std::vector<corvane::OperationLogStruct> records;
    std::vector<corvane::OperationLogStruct> page;
    log->FindOperationLogsStornix(page, StornixSeconds(begin), last, kOperationPage);
    while (taken < kMaxRows && !page.empty() && !m_bStop) {
        const std::int64_t latest =
            std::max_element(page.begin(), page.end(), [](const auto& a, const auto& b) {
                return a.OccurTime < b.OccurTime;
            })->OccurTime;
        const int count = int(page.size());
        records.insert(records.end(), page.begin(), page.end());
        page.clear();
        log->FindOperationLogsStornix(page, latest + 1, last, kOperationPage);
        taken += count;
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.OccurTime < b.OccurTime; });
    if (taken > kMaxRows)
        records.resize(records.size() - std::size_t(taken - kMaxRows));
    taken = std::min(taken, kMaxRows);
    const int total = int(records.size());
    for (int first = 0; first < total && !m_bStop; first += kPageRows) {
        QList<CTreeViewItem*> rows;
        const int stop = std::min(first + kPageRows, total);
        for (int i = first; i < stop; ++i)
            rows << StornixOperationRow(records[std::size_t(i)]);
        Deliver(rows, stop, total);
    }
}
