#include "ui/LocalLog/MatrixLogSearchThread.h"

#include <QMutexLocker>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "NuvexSDK/LogSearch.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/TimeSteppedLogSearch.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::CTreeViewItem;

QString PlatformText(const QByteArray& text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text.toStdString());
}

// A matrix's log, read into one record; every search keeps the caller's
// platform condition.
class CMatrixLogSource : public ILogRecordSource
{
public:
    // A null condition narrows nothing; the condition is copied.
    CMatrixLogSource(int loginHandle, const tagVEDIOPLATLOG* condition)
        : m_nLoginHandle(loginHandle), m_bHasCondition(condition != nullptr),
          m_struCondition(condition ? *condition : tagVEDIOPLATLOG{})
    {
    }

    int Open(const NVX_TIME& start, const NVX_TIME& end) override
    {
        return NVX_FindDVRLog_Matrix(m_nLoginHandle, NVX_LOG_SELECT_BY_TIME, 0, 0, Condition(), &start, &end);
    }
    int Next(int handle) override { return NVX_FindNextLog_MATRIX(handle, &m_record); }
    void Close(int handle) override { NVX_FindLogClose_V30(handle); }
    NVX_TIME Time() const override { return m_record.strLogTime; }

    QByteArray Content() const override
    {
        QByteArray content(reinterpret_cast<const char*>(&m_record.dwMajorType), 8);
        content.append(reinterpret_cast<const char*>(&m_record.dwChannel), 4);
        for (const QByteArray& text : {RecordField(m_record.sPanelUser), RecordField(m_record.sNetUser),
                                       RecordField(m_record.sRemoteHostIPv4), RecordField(m_record.sInfo)}) {
            content.append(text).append('\0');
        }
        return content;
    }

    CTreeViewItem* BuildRow() override
    {
        auto* row = new CTreeViewItem(m_texts.TimeText(m_record.strLogTime));
        const QString major = m_texts.Share(com::GetLogMajorType(m_record.dwMajorType));
        row->SetData(major, Qt::DisplayRole, 1);
        row->SetData(m_texts.Share(com::GetLogMinorType(m_record.dwMajorType, m_record.dwMinorType)),
                     Qt::DisplayRole, 2);
        row->SetData(major, CorvaGUIToolkit::DeviceLogMainTypeRole, 2);
        row->SetData(m_texts.Share(PlatformText(RecordField(m_record.sNetUser))), Qt::DisplayRole, 3);
        row->SetData(m_texts.Share(PlatformText(RecordField(m_record.sPanelUser))), Qt::DisplayRole, 4);
        row->SetData(m_texts.Share(QString::fromLatin1(RecordField(m_record.sRemoteHostIPv4))), Qt::DisplayRole, 5);
        row->SetData(m_texts.Share(ChannelText()), Qt::DisplayRole, 6);
        const QString description = m_texts.Share(PlatformText(RecordField(m_record.sInfo)));
        row->SetData(description, Qt::DisplayRole, 7);
        row->SetData(description, Qt::ToolTipRole, 7);
        return row;
    }

private:
    // The platform numbers its own channels: no IP-channel offset.
    QString ChannelText() const
    {
        if (m_record.dwChannel == 0)
            return QString();
        return CMatrixLogSearchThread::tr("Channel") + QStringLiteral(" %1").arg(m_record.dwChannel, 2, 10, QLatin1Char('0'));
    }

    const tagVEDIOPLATLOG* Condition() const { return m_bHasCondition ? &m_struCondition : nullptr; }

    int m_nLoginHandle;
    const bool m_bHasCondition;
    const tagVEDIOPLATLOG m_struCondition;
    CSharedTexts m_texts;
    NVX_LOG_MATRIX m_record;
};

}  // namespace

CMatrixLogSearchThread::CMatrixLogSearchThread(QObject* parent) : CTimeSteppedLogWorker("Matrix", parent) {}

CMatrixLogSearchThread::~CMatrixLogSearchThread()
{
    StopAndWait();
}

void CMatrixLogSearchThread::SetQueryInfo(int loginHandle, tagVEDIOPLATLOG* query, NVX_TIME* begin, NVX_TIME* end)
{
    QMutexLocker lock(&QueryMutex());
    m_bHasCondition = query != nullptr;
    m_struCondition = query ? *query : tagVEDIOPLATLOG{};
    SetRange(loginHandle, begin, end);
}

CTimeSteppedLogWorker::Sources CMatrixLogSearchThread::MakeSources(int loginHandle)
{
    Sources sources;
    sources.push_back(std::make_unique<CMatrixLogSource>(loginHandle, m_bHasCondition ? &m_struCondition : nullptr));
    return sources;
}

}  // namespace Corvane
