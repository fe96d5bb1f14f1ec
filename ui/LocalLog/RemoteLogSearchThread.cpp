#include "ui/LocalLog/RemoteLogSearchThread.h"

#include <QMutexLocker>
#include <QTextCodec>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "NuvexSDK/LogSearch.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/TimeSteppedLogSearch.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::CTreeViewItem;

constexpr unsigned int kDefaultFirstDigitalChannel = 33;

// Pass A reads the device's main log, pass B the entries it keeps apart.
enum class LogPass
{
    A = 0,
    B = 1,
};

QString TwoDigits(unsigned int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// One pass over a recorder's or camera's log, read into one record.
class CDeviceLogSource : public CDeviceLogV30Source
{
public:
    CDeviceLogSource(int loginHandle, QTextCodec* codec, unsigned int firstDigitalChannel, LogPass pass)
        : CDeviceLogV30Source(loginHandle, int(pass)), m_pCodec(codec), m_nFirstDigitalChannel(firstDigitalChannel),
          m_pass(pass)
    {
    }

    CTreeViewItem* BuildRow() override
    {
        auto* row = new CTreeViewItem(m_texts.TimeText(m_record.strLogTime));
        const QString major = m_texts.Share(com::GetLogMajorType(m_record.dwMajorType));
        row->SetData(major, Qt::DisplayRole, 1);
        row->SetData(m_texts.Share(com::GetLogMinorType(m_record.dwMajorType, m_record.dwMinorType)), Qt::DisplayRole,
                     2);
        // Text in both passes: the filter narrows minor types by this text.
        row->SetData(major, CorvaGUIToolkit::DeviceLogMainTypeRole, 2);
        row->SetData(m_texts.Share(Decode(RecordField(m_record.sNetUser))), Qt::DisplayRole, 3);
        row->SetData(m_texts.Share(Decode(RecordField(m_record.sPanelUser))), Qt::DisplayRole, 4);
        row->SetData(m_texts.Share(Address()), Qt::DisplayRole, 5);
        row->SetData(m_texts.Share(Channel()), Qt::DisplayRole, 6);
        const QString description = m_texts.Share(Decode(RecordField(m_record.sInfo)));
        row->SetData(description, Qt::DisplayRole, 7);
        row->SetData(description, Qt::ToolTipRole, 7);
        return row;
    }

private:
    QString Decode(const QByteArray& text) const
    {
        if (!m_pCodec)
            return CorvaGUIToolkit::ConvertToUnicode(text.toStdString());
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return m_pCodec->toUnicode(text.constData(), text.size(), &state);
    }

    // Pass A names the address the entry came from, the IPv6 one when there
    // is no IPv4 one, and "Local" for the device itself.
    QString Address() const
    {
        const QByteArray ipv4 = RecordField(m_record.sRemoteHostIPv4);
        if (m_pass == LogPass::B || (!ipv4.isEmpty() && ipv4 != "0.0.0.0"))
            return QString::fromLatin1(ipv4);
        const QByteArray ipv6 = RecordField(m_record.sRemoteHostIPv6);
        return ipv6 == "::" ? CRemoteLogSearchThread::tr("Local") : QString::fromLatin1(ipv6);
    }

    // Channels below the first IP channel are the device's own; pass A adds
    // the alarm input of an alarm-input entry.
    QString Channel() const
    {
        const unsigned int number = m_record.dwChannel;
        QString text;
        if (number != 0 && number < m_nFirstDigitalChannel)
            text = CRemoteLogSearchThread::tr("Channel") + ' ' + TwoDigits(number);
        else if (number != 0)
            text = CRemoteLogSearchThread::tr("IP Channel") + ' ' + TwoDigits(number - m_nFirstDigitalChannel + 1);
        if (m_pass == LogPass::B)
            return text;
        if (!text.isEmpty())
            text += ' ';
        if (m_record.dwMajorType == 1 && m_record.dwMinorType == 1) {
            text += CRemoteLogSearchThread::tr("Alarm Input") + CRemoteLogSearchThread::tr("Port") + ':' +
                    QString::number(m_record.dwAlarmInPort);
        }
        return text;
    }

    QTextCodec* m_pCodec;
    unsigned int m_nFirstDigitalChannel;
    LogPass m_pass;
};

}  // namespace

CRemoteLogSearchThread::CRemoteLogSearchThread() : CTimeSteppedLogWorker("Device", nullptr) {}

CRemoteLogSearchThread::~CRemoteLogSearchThread()
{
    StopAndWait();
}

void CRemoteLogSearchThread::SetQueryInfo(int loginHandle, QTextCodec* codec, NVX_TIME* begin, NVX_TIME* end)
{
    QMutexLocker lock(&QueryMutex());
    m_pCodec = codec;
    SetRange(loginHandle, begin, end);
}

void CRemoteLogSearchThread::SetStartDChanNo(unsigned int channel)
{
    m_nStartDChanNo = channel == 0 || channel == ~0u ? kDefaultFirstDigitalChannel : channel;
}

CTimeSteppedLogWorker::Sources CRemoteLogSearchThread::MakeSources(int loginHandle)
{
    Sources sources;
    for (LogPass pass : {LogPass::A, LogPass::B})
        sources.push_back(std::make_unique<CDeviceLogSource>(loginHandle, m_pCodec, m_nStartDChanNo, pass));
    return sources;
}

}  // namespace Corvane
