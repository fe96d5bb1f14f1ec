#include "ui/LocalLog/AlarmHostRemoteLogSearchThread.h"

#include <QMutexLocker>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "NuvexSDK/LogSearch.h"
#include "ui/LocalLog/AlarmHostLogText.h"
#include "ui/LocalLog/TimeSteppedLogSearch.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::CTreeViewItem;

QString HostText(const QByteArray& text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text.toStdString());
}

// An alarm host's log, read into one record.
class CAlarmHostLogSource : public ILogRecordSource
{
public:
    explicit CAlarmHostLogSource(int loginHandle) : m_nLoginHandle(loginHandle) {}

    // Each search asks for every type from the next start to the end.
    int Open(const NVX_TIME& start, const NVX_TIME& end) override
    {
        NVX_ALARMHOST_LOG_QUERY query{};
        query.struStartTime = start;
        query.struEndTime = end;
        return NVX_FindAlarmHostLog(m_nLoginHandle, NVX_LOG_SELECT_BY_TIME, &query);
    }
    int Next(int handle) override { return NVX_FindNextAlarmHostLog(handle, &m_record); }
    void Close(int handle) override { NVX_FindAlarmHostLogClose(handle); }
    NVX_TIME Time() const override { return m_record.struLogTime; }

    QByteArray Content() const override
    {
        QByteArray content(reinterpret_cast<const char*>(&m_record.wMajorType), 6);
        for (const QByteArray& text : {RecordField(m_record.sUserName), RecordField(m_record.sIPv4),
                                       RecordField(m_record.sIPv6), RecordField(m_record.sInfo)}) {
            content.append(text).append('\0');
        }
        return content;
    }

    CTreeViewItem* BuildRow() override
    {
        auto* row = new CTreeViewItem(m_texts.TimeText(m_record.struLogTime));
        const QString major = m_texts.Share(com::GetAlarmHostLogMajorType(m_record.wMajorType));
        row->SetData(major, Qt::DisplayRole, 1);
        row->SetData(m_texts.Share(com::GetAlarmHostLogMinorType(m_record.wMajorType, m_record.wMinorType)),
                     Qt::DisplayRole, 2);
        row->SetData(major, CorvaGUIToolkit::DeviceLogMainTypeRole, 2);
        row->SetData(m_texts.Share(HostText(RecordField(m_record.sUserName))), Qt::DisplayRole, 3);
        row->SetData(QString(), Qt::DisplayRole, 4);
        row->SetData(m_texts.Share(Address()), Qt::DisplayRole, 5);
        row->SetData(m_record.wParam == 0
                         ? QString()
                         : m_texts.Share(QStringLiteral("%1").arg(m_record.wParam, 2, 10, QLatin1Char('0'))),
                     Qt::DisplayRole, 6);
        const QString description = m_texts.Share(HostText(RecordField(m_record.sInfo)));
        row->SetData(description, Qt::DisplayRole, 7);
        row->SetData(description, Qt::ToolTipRole, 7);
        return row;
    }

private:
    QString Address() const
    {
        const QByteArray ipv4 = RecordField(m_record.sIPv4);
        if (!ipv4.isEmpty() && ipv4 != "0.0.0.0")
            return QString::fromLatin1(ipv4);
        const QByteArray ipv6 = RecordField(m_record.sIPv6);
        return ipv6 == "::" ? CAlarmHostRemoteLogSearchThread::tr("Local") : QString::fromLatin1(ipv6);
    }

    int m_nLoginHandle;
    CSharedTexts m_texts;
    tagNVX_ALARMHOST_LOG_RET m_record;
};

}  // namespace

CAlarmHostRemoteLogSearchThread::CAlarmHostRemoteLogSearchThread() : CTimeSteppedLogWorker("Alarm-host", nullptr) {}

CAlarmHostRemoteLogSearchThread::~CAlarmHostRemoteLogSearchThread()
{
    StopAndWait();
}

void CAlarmHostRemoteLogSearchThread::SetQueryInfo(int loginHandle, NVX_TIME* begin, NVX_TIME* end)
{
    QMutexLocker lock(&QueryMutex());
    SetRange(loginHandle, begin, end);
}

CTimeSteppedLogWorker::Sources CAlarmHostRemoteLogSearchThread::MakeSources(int loginHandle)
{
    Sources sources;
    sources.push_back(std::make_unique<CAlarmHostLogSource>(loginHandle));
    return sources;
}

}  // namespace Corvane
