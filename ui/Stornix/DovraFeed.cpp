#include "ui/Stornix/DovraFeed.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QtDebug>

#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dovra/DovraDiscovery.h"
#include "NuvexSDK/NuvexSDK.h"
#include "ui/Stornix/DOVRAItemModel.h"
#include "ui/Stornix/IPChannelTable.h"

namespace Corvane {

namespace {

constexpr int kSerialColumn = 3;
constexpr int kColumns = 8;

// Device types the add dialog never lists, both ends included.
struct TypeRange
{
    unsigned int first;
    unsigned int last;
};
constexpr TypeRange kFilteredTypes[] = {
    {0x10400, 0x109FF}, {0x6200, 0x62A0}, {0x9E00, 0x9FFF}, {0x4900, 0x49FF}, {0x5900, 0x59FF}};

QString Unicode(const char* text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text ? text : "");
}

QString RowNumberKey(int row)
{
    return QString::asprintf("%3d", row);
}

// Holds the device list's mutex for a scope.
class CListLock
{
public:
    explicit CListLock(KPX_HMUTEX mutex) : m_mutex(mutex) { KPX_MutexLock(m_mutex); }
    ~CListLock() { KPX_MutexUnlock(m_mutex); }
    CListLock(const CListLock&) = delete;
    CListLock& operator=(const CListLock&) = delete;

private:
    KPX_HMUTEX m_mutex;
};

template <std::size_t N>
void ReplaceText(char (&to)[N], const char (&from)[N])
{
    std::memcpy(to, from, N);
}

}  // namespace

CDovraFeed::CDovraFeed(QObject* parent) : QObject(parent), m_hDevListMutex(KPX_MutexCreate(-1))
{
    m_pDovraModel = new CDOVRAItemModel(nullptr);
    m_pDovraProxyModel = new QSortFilterProxyModel(this);
    m_pDovraProxyModel->setSourceModel(m_pDovraModel);
}

CDovraFeed::~CDovraFeed()
{
    // No callback runs once the library stopped; posted events die with this object.
    if (m_bDovraStarted)
        DOVRA_Stop();
    KPX_MutexDestroy(m_hDevListMutex);
    delete m_pDovraProxyModel;
    delete m_pDovraModel;
}

bool CDovraFeed::InitDOVRA()
{
    if (DOVRA_Start_V30(DovraDataCallBackForChannel, 1, this) != 1)
        return false;
    m_bDovraStarted = true;
    qRegisterMetaType<tagDovraDeviceInfoV20>("Corvane::DOVRA_DEVICE_INFO_V20");
    connect(this, &CDovraFeed::SignalDeviceOnline, this, &CDovraFeed::OnDeviceOnline);
    connect(this, &CDovraFeed::SignalDeviceOffline, this, &CDovraFeed::OnDeviceOffline);
    connect(this, &CDovraFeed::SignalDeviceUpdate, this, &CDovraFeed::OnDeviceUpdate);
    return true;
}

QList<tagDovraDeviceInfoV20> CDovraFeed::Devices() const
{
    CListLock lock(m_hDevListMutex);
    return m_listDovraDevice;
}

bool CDovraFeed::FilterDovraDevice(unsigned int deviceType)
{
    for (const TypeRange& range : kFilteredTypes) {
        if (deviceType >= range.first && deviceType <= range.last) {
            qDebug("!!!!!!!!!!!!!!!!!dovra filtered.");
            return true;
        }
    }
    return false;
}

bool CDovraFeed::HasAddedInStornix(const QString& address, unsigned int port, int channel) const
{
    return m_pIpParaCfg && StornixTable::IsInRecorder(*m_pIpParaCfg, CorvaGUIToolkit::ConvertFromUnicode(address),
                                                      static_cast<std::uint16_t>(port), channel, true);
}

void CDovraFeed::TakeReport(const DovraReport& report)
{
    const tagDovraDeviceInfoV20& device = report.device;
    if (FilterDovraDevice(device.dwDeviceType)) {
        qDebug("[dovra]:-------device[%s] has been filtered.", device.szIPv4Address);
        return;
    }
    switch (report.operation) {
    case kDovraOffline:
        emit SignalDeviceOffline(Unicode(SerialNumberOf(device).c_str()));
        break;
    case kDovraChanged:
        emit SignalDeviceUpdate(device);
        break;
    default:
        emit SignalDeviceOnline(device);
        break;
    }
    emit SignalTotalChannels(m_pDovraModel->rowCount());
}

void CDovraFeed::AppendRows(const tagDovraDeviceInfoV20& device)
{
    int row = m_pDovraModel->rowCount();
    for (std::uint32_t channel = 1; channel <= device.dwChannelNumber; ++channel, ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < kColumns; ++column)
            items << new QStandardItem;
        m_pDovraModel->appendRow(items);
        UpdateChanTable(row, SerialNumberOf(device).c_str(), device.szIPv4Address, device.szIPv6Address,
                        device.szDeviceDescription,
                        static_cast<int>(device.dwPort), static_cast<int>(channel));
    }
}

void CDovraFeed::UpdateChanTable(int row, const char* serial, const char* ipv4, const char* ipv6,
                                 const char* typeText, int port, int channel)
{
    if (!m_pDovraModel)
        return;
    const auto cell = [&](int column) { return m_pDovraModel->item(row, column); };
    if (cell(0)->text().isEmpty()) {
        cell(0)->setText(QString::number(row + 1));
        cell(0)->setData(RowNumberKey(row + 1), DovraSortRole);
        cell(0)->setCheckable(true);
    }
    if (typeText && *typeText)
        cell(6)->setText(Unicode(typeText));
    const QString v4 = Unicode(ipv4);
    cell(1)->setText(v4);
    cell(1)->setData(CorvaGUIToolkit::ParseIp4(v4) ? CorvaGUIToolkit::IPToFullString(v4) : v4, DovraSortRole);
    const QString v6 = Unicode(ipv6);
    cell(2)->setText(v6);
    cell(2)->setData(v6, DovraSortRole);
    cell(4)->setText(QString::number(port));
    cell(3)->setText(Unicode(serial));
    cell(5)->setText(QString::number(channel));
    cell(5)->setData(QString::asprintf("%2d", channel), DovraSortRole);
    const bool added = HasAddedInStornix(v4, static_cast<unsigned int>(port), channel) ||
                       HasAddedInStornix(v6, static_cast<unsigned int>(port), channel);
    cell(7)->setText(added ? tr("Yes") : tr("No"));
    cell(7)->setData(added, Qt::UserRole);
    for (int column = 0; column < kColumns; ++column)
        cell(column)->setEditable(false);
}

void CDovraFeed::OnDeviceOnline(const tagDovraDeviceInfoV20& device)
{
    CListLock lock(m_hDevListMutex);
    m_listDovraDevice.append(device);
    AppendRows(device);
}

// A device's rows were appended together, so they stand as one block unless
// a change moved them; every block goes in one removal.
int CDovraFeed::RemoveRows(const QString& serialNumber)
{
    const QList<QStandardItem*> found = m_pDovraModel->findItems(serialNumber, Qt::MatchExactly, kSerialColumn);
    QList<int> rows;
    for (const QStandardItem* item : found)
        rows << item->row();
    std::sort(rows.begin(), rows.end());
    const int lowest = rows.isEmpty() ? m_pDovraModel->rowCount() : rows.first();
    while (!rows.isEmpty()) {
        int first = rows.takeLast();
        int count = 1;
        while (!rows.isEmpty() && rows.last() == first - 1) {
            first = rows.takeLast();
            ++count;
        }
        m_pDovraModel->removeRows(first, count);
    }
    return lowest;
}

// The numbers change quietly and the views hear of the range once: a change
// a row would cost a large table thousands of notices.
void CDovraFeed::Renumber(int fromRow)
{
    const int rows = m_pDovraModel->rowCount();
    if (fromRow >= rows)
        return;
    {
        const QSignalBlocker quiet(m_pDovraModel);
        for (int row = fromRow; row < rows; ++row) {
            QStandardItem* number = m_pDovraModel->item(row, 0);
            number->setText(QString::number(row + 1));
            number->setData(RowNumberKey(row + 1), DovraSortRole);
        }
    }
    emit m_pDovraModel->dataChanged(m_pDovraModel->index(fromRow, 0), m_pDovraModel->index(rows - 1, 0),
                                    {Qt::DisplayRole, DovraSortRole});
}

void CDovraFeed::OnDeviceOffline(const QString& serialNumber)
{
    CListLock lock(m_hDevListMutex);
    const std::string serial = CorvaGUIToolkit::ConvertFromUnicode(serialNumber);
    for (int i = 0; i < m_listDovraDevice.size(); ++i) {
        if (serial == SerialNumberOf(m_listDovraDevice[i])) {
            m_listDovraDevice.removeAt(i);
            break;
        }
    }
    // The rows before the first removed one keep their numbers.
    Renumber(RemoveRows(serialNumber));
}

void CDovraFeed::OnDeviceUpdate(const tagDovraDeviceInfoV20& device)
{
    CListLock lock(m_hDevListMutex);
    for (tagDovraDeviceInfoV20& known : m_listDovraDevice) {
        if (SerialNumberOf(known) != SerialNumberOf(device))
            continue;
        ReplaceText(known.szIPv4Address, device.szIPv4Address);
        ReplaceText(known.szIPv6Address, device.szIPv6Address);
        ReplaceText(known.szIPv4SubnetMask, device.szIPv4SubnetMask);
        ReplaceText(known.szBootTime, device.szBootTime);
        ReplaceText(known.szIPv4Gateway, device.szIPv4Gateway);
        ReplaceText(known.szIPv6Gateway, device.szIPv6Gateway);
        known.dwPort = device.dwPort;
        known.dwChannelNumber = device.dwChannelNumber;
        known.byIPVersion = device.byIPVersion;
        break;
    }
    const int lowest = RemoveRows(Unicode(SerialNumberOf(device).c_str()));
    AppendRows(device);
    Renumber(lowest);
}

void CDovraFeed::OnRefreshDOVRA()
{
    DOVRA_SendInquiry();
}

void CDovraFeed::OnSortDovraTable(int column)
{
    const bool keyed = column == 0 || column == 1 || column == 5;
    m_pDovraProxyModel->setSortRole(keyed ? DovraSortRole : Qt::DisplayRole);
}

}  // namespace Corvane
