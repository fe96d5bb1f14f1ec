#include "ui/Stornix/LoginDevThread.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "ui/Stornix/DeviceLogin.h"
#include "ui/Stornix/IPChannelTable.h"

namespace {

constexpr int kStateRole = Qt::UserRole + 1;

QStandardItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

}  // namespace

CLoginDevThread::CLoginDevThread(QStandardItemModel* model, const QList<QString>& addresses, const QString& userName,
                                 const QString& password, unsigned int port)
    : m_pChannelModel(model), m_listAddress(addresses), m_strUserName(userName), m_strPassword(password),
      m_uiPort(port)
{
    StornixTable::RegisterChannelLists();
    const int recorder = StornixTable::RecorderLogin();
    if (recorder < 0)
        return;  // no recorder: every channel counts as not recorded
    m_pIpParaCfg = StornixTable::ReadTable(recorder);
    if (!m_pIpParaCfg) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CLoginDevThread", "Get Stornix Configuration information failed."), nullptr,
            false, false, false);
    }
}

CLoginDevThread::~CLoginDevThread()
{
    stop();
    wait();
    // Reading the run's mark orders all of run() before the object goes,
    // which QThread::wait alone does not for ThreadSanitizer once the thread
    // has ended.
    m_bEnded.load(std::memory_order_acquire);
}

void CLoginDevThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_waitCondition.wakeOne();
}

void CLoginDevThread::OnStopThread()
{
    stop();
}

void CLoginDevThread::StartNow()
{
    QMutexLocker lock(&m_mutex);
    m_waitCondition.wakeOne();
}

bool CLoginDevThread::HasAddedInStornix(const QString& address, unsigned int port, int channel) const
{
    return m_pIpParaCfg && StornixTable::IsInRecorder(*m_pIpParaCfg, CorvaGUIToolkit::ConvertFromUnicode(address),
                                                      static_cast<std::uint16_t>(port), channel);
}

void CLoginDevThread::InsertChannelItem(const QString& address, int channel, bool online)
{
    const int row = m_pChannelModel->rowCount();
    QStandardItem* number = ReadOnlyItem(QString::number(row + 1));
    number->setCheckable(true);
    QStandardItem* state = ReadOnlyItem(online ? tr("Online") : tr("Offline"));
    state->setData(online ? QStringLiteral("1") : QStringLiteral("0"), kStateRole);
    m_pChannelModel->appendRow({number, ReadOnlyItem(address), ReadOnlyItem(QString::number(channel)), state});
}

void CLoginDevThread::AddRow(QList<ADD_DEV_CHANNEL_INFO>& records, const QString& address, int channel, bool online)
{
    QMetaObject::invokeMethod(
        this, [this, address, channel, online] { InsertChannelItem(address, channel, online); },
        Qt::QueuedConnection);
    records.append(StornixTable::MakeDirectChannel(address, static_cast<std::uint16_t>(m_uiPort), m_strUserName,
                                                   m_strPassword, channel));
}

void CLoginDevThread::run()
{
    if (!m_pChannelModel) {
        PostEnd(nullptr);
        return;
    }
    QList<ADD_DEV_CHANNEL_INFO> records;
    for (const QString& address : m_listAddress) {
        if (m_bStop)
            break;
        const StornixTable::DeviceLoginResult device =
            StornixTable::ReadDeviceChannels(address, static_cast<std::uint16_t>(m_uiPort), m_strUserName,
                                             m_strPassword);
        if (!device.loggedIn) {
            AddRow(records, address, 1, false);
            continue;
        }
        for (const StornixTable::DeviceChannel& channel : device.channels) {
            if (!HasAddedInStornix(address, m_uiPort, channel.number))
                AddRow(records, address, channel.number, channel.online);
        }
    }
    PostEnd(&records);
}

void CLoginDevThread::PostEnd(const QList<ADD_DEV_CHANNEL_INFO>* records)
{
    if (records)
        emit SignalLoginEnd(*records);
    emit SignalOver();
    m_bEnded.store(true, std::memory_order_release);
}
