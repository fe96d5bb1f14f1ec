#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "KPX/MutexHandle.h"
#include "ui/Stornix/DovraEvent.h"

class CDOVRAItemModel;
class QSortFilterProxyModel;
struct tagNVX_IPPARACFG_V40;

namespace Corvane {

// The "Online Detection" page's discovery: runs LAN discovery from Start to
// destruction, takes the library's reports as queued calls on its own
// thread, drops the filtered device types and keeps the device list and the
// table of their channels (one row per channel, marked when the recorder
// records it already). The add-channel dialog owns one and shows its proxy.
class CDovraFeed : public QObject
{
    Q_OBJECT

public:
    static constexpr int DovraSortRole = 396;

    explicit CDovraFeed(QObject* parent = nullptr);
    ~CDovraFeed() override;

    // Starts discovery (InitDOVRA's step); false when the library refused.
    bool InitDOVRA();
    // The recorder's table for the "Be Added" column; may be null. Not owned.
    void SetIpParaCfg(const tagNVX_IPPARACFG_V40* config) { m_pIpParaCfg = config; }

    CDOVRAItemModel* Model() const { return m_pDovraModel; }
    QSortFilterProxyModel* ProxyModel() const { return m_pDovraProxyModel; }
    QList<tagDovraDeviceInfoV20> Devices() const;

    // One report of the discovery, on the feed's thread.
    void TakeReport(const DovraReport& report);

    static bool FilterDovraDevice(unsigned int deviceType);
    bool HasAddedInStornix(const QString& address, unsigned int port, int channel) const;
    void UpdateChanTable(int row, const char* serial, const char* ipv4, const char* ipv6, const char* typeText,
                         int port, int channel);

public slots:
    void OnDeviceOnline(const Corvane::tagDovraDeviceInfoV20& device);
    void OnDeviceOffline(const QString& serialNumber);
    void OnDeviceUpdate(const Corvane::tagDovraDeviceInfoV20& device);
    void OnRefreshDOVRA();
    void OnSortDovraTable(int column);

signals:
    void SignalDeviceOnline(const Corvane::tagDovraDeviceInfoV20& device);
    void SignalDeviceOffline(const QString& serialNumber);
    void SignalDeviceUpdate(const Corvane::tagDovraDeviceInfoV20& device);
    // After every report that was not filtered: the table's row count (channels, not devices).
    void SignalTotalChannels(int rows);

private:
    void AppendRows(const tagDovraDeviceInfoV20& device);
    // The lowest row removed; the row count when none was.
    int RemoveRows(const QString& serialNumber);
    void Renumber(int fromRow);

    CDOVRAItemModel* m_pDovraModel = nullptr;
    QSortFilterProxyModel* m_pDovraProxyModel = nullptr;
    QList<tagDovraDeviceInfoV20> m_listDovraDevice;
    KPX_HMUTEX m_hDevListMutex = nullptr;
    bool m_bDovraStarted = false;
    const tagNVX_IPPARACFG_V40* m_pIpParaCfg = nullptr;
};

}  // namespace Corvane
