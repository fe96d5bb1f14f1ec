#include "ui/Stornix/AddChannelThread.h"

#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QMutexLocker>

#include "CorvaGUIToolkit/TextConvert.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/RecorderRecords.h"
#include "ui/Stornix/IPChannelTable.h"

CAddChannelThread::CAddChannelThread(const QList<tagAddDevChannelInfo>& channels, const tagNVX_IPPARACFG_V40& record,
                                     int login)
    : m_listChannel(channels), m_pIpParaCfg(std::make_unique<tagNVX_IPPARACFG_V40>(record)), m_iUserID(login)
{
    StornixTable::RegisterChannelLists();
}

CAddChannelThread::~CAddChannelThread()
{
    stop();
    wait();
}

void CAddChannelThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_waitCondition.wakeOne();
}

void CAddChannelThread::OnStopThread()
{
    stop();
}

void CAddChannelThread::StartNow()
{
    QMutexLocker lock(&m_mutex);
    m_waitCondition.wakeOne();
}

bool CAddChannelThread::TakeAcceptedRecord(tagNVX_IPPARACFG_V40& out) const
{
    if (!m_bAccepted.load(std::memory_order_acquire))
        return false;
    out = *m_pIpParaCfg;
    return true;
}

// An add once started runs to its write: a half-placed list is never written.
void CAddChannelThread::run()
{
    if (m_iUserID < 0)
        return;
    m_strFailedInfo.clear();
    const std::vector<tagAddDevChannelInfo> chosen(m_listChannel.begin(), m_listChannel.end());
    const StornixTable::AddResult result = StornixTable::AddChannels(*m_pIpParaCfg, chosen);
    m_listAddedChannel = QList<tagAddedChannInfo>(result.added.begin(), result.added.end());
    if (result.firstUnplaced < chosen.size()) {
        QString lines;
        for (std::size_t i = result.firstUnplaced; i < chosen.size(); ++i) {
            const std::string address(chosen[i].address, strnlen(chosen[i].address, sizeof chosen[i].address));
            lines += QLatin1Char('\n') + CorvaGUIToolkit::ConvertToUnicode(address) + QLatin1Char('_') +
                     QString::number(chosen[i].deviceChannel);
        }
        m_strFailedInfo = QCoreApplication::translate("QObject", "Channels number already achieved maximum.") +
                          QLatin1Char(' ') + tr("The failed channel(s) are:") + lines;
    }
    // Told before the write: the recorder's notices of the new channels, which
    // the write sets off, find the page knowing what was placed.
    emit SignalAddEnd(m_listAddedChannel);
    const bool accepted =
        NVX_SetDVRConfig(m_iUserID, NVX_SET_IPPARACFG_V40, 0, m_pIpParaCfg.get(), sizeof(tagNVX_IPPARACFG_V40));
    if (!accepted)
        emit SignalFailed(QCoreApplication::translate("QObject", "Import failed!"));
    else if (!m_strFailedInfo.isEmpty())
        emit SignalOver(m_strFailedInfo);
    // Last: the page's reading of it after wait() then follows all of run().
    m_bAccepted.store(accepted, std::memory_order_release);
}
