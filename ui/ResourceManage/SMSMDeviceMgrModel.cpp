// The server rows follow the manager's notices only, so every writer of the
// manager changes them alike; the observer callbacks only re-emit.
#include "ui/ResourceManage/SMSMDeviceMgrModel.h"

#include <QPixmap>

#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"
#include "logical/Remote/SMSProbe.h"

namespace corvane {

namespace sms_device_mgr_model {

constexpr int kSortKeyRole = 396;
constexpr int kPictureRole = 436;
constexpr int kStatusFlagRole = 441;
constexpr int kPictureTipRole = 466;
const char kFailedTip[] = ":/Corvane/Icon/Images/Public/Icon/failedTip.png";
const char kFresh[] = ":/Corvane/Icon/Images/Public/Icon/Fresh.png";

CSMSManager* Manager()
{
    return Foundry::CSingleton<CSMSManager>::Instance();
}

QStandardItem* Cell(std::uint32_t serverID)
{
    auto* item = new QStandardItem;
    item->setEditable(false);
    item->setData(serverID, CSMSMDeviceMgrModel::kServerIDRole);
    return item;
}

}  // namespace sms_device_mgr_model

using namespace sms_device_mgr_model;

CSMSMDeviceMgrModel::CSMSMDeviceMgrModel(QObject* parent) : QStandardItemModel(parent)
{
    Manager()->RegisterObserver(this);
    setColumnCount(3);
    const char* headers[] = {QT_TR_NOOP("Nick Name"), QT_TR_NOOP("IP"), QT_TR_NOOP("Refresh")};
    for (int column = 0; column < 3; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]));
        setHeaderData(column, Qt::Horizontal, 0x81, Qt::TextAlignmentRole);
    }
    CSMSManager::ServerList servers;
    Manager()->GetAllStreamMediaServers(servers);
    for (const Foundry::CScopedRefptr<CStreamMediaServer>& server : servers)
        AppendRow(server, false);
    connect(this, &CSMSMDeviceMgrModel::SignalDeviceMgrEvent, this, &CSMSMDeviceMgrModel::OnSignalDeviceMgrEvent);
    connect(this, &CSMSMDeviceMgrModel::SignalDeviceEvent, this, &CSMSMDeviceMgrModel::OnSignalDeviceEvent);
}

CSMSMDeviceMgrModel::~CSMSMDeviceMgrModel()
{
    for (const Foundry::CScopedRefptr<CStreamMediaServer>& server : m_vecServers)
        server->SyncUnregisterObserver(this);
    Manager()->SyncUnregisterObserver(this);
}

void CSMSMDeviceMgrModel::UpdateSMSManagerState(const ISMSManagerObserver::Param& param)
{
    emit SignalDeviceMgrEvent(param.kind, param.serverID);
}

void CSMSMDeviceMgrModel::UpdateSMSState(const IStreamMediaServerObserver::Param& param)
{
    emit SignalDeviceEvent(param.kind, param.serverID);
}

void CSMSMDeviceMgrModel::AppendRow(const Foundry::CScopedRefptr<CStreamMediaServer>& server,
                                    bool writeAcceptedStatus)
{
    server->RegisterObserver(this);
    m_vecServers.push_back(server);
    const std::uint32_t id = server->GetID();
    QStandardItem* refresh = Cell(id);
    refresh->setData(QPixmap(QString::fromLatin1(kFresh)), kPictureRole);
    const int row = rowCount();
    appendRow({Cell(id), Cell(id), refresh});
    SetBasicCells(row, *server);
    if (writeAcceptedStatus || !server->EnabledAuthentication())
        SetCertificateStatus(row, server->EnabledAuthentication(), !server->EnabledAuthentication());
}

void CSMSMDeviceMgrModel::SetBasicCells(int row, const CStreamMediaServer& server)
{
    const QString address = CorvaGUIToolkit::ConvertToUnicode(server.GetAddress());
    setData(index(row, 0), CorvaGUIToolkit::ConvertToUnicode(server.GetName()));
    setData(index(row, 1), address);
    setData(index(row, 1),
            CorvaGUIToolkit::ParseIp4(address) ? CorvaGUIToolkit::IPToFullString(address) : address, kSortKeyRole);
}

void CSMSMDeviceMgrModel::SetCertificateStatus(int row, bool accepted, bool flag)
{
    const QModelIndex cell = index(row, 0);
    if (accepted) {
        setData(cell, QPixmap(), kPictureRole);
        setData(cell, QString(), kPictureTipRole);
        setData(cell, QVariant(), Qt::ToolTipRole);
    } else {
        const QString server = tr("stream server");
        const QStringList paragraphs{
            tr("The security certification of %1 is not the same with the client,so you need do:").arg(server),
            tr("1.Export the cetification from the client;"),
            tr("2.Copy the exported certification to the PC which %1 runing; ").arg(server),
            tr("3.Import the certification to the %1.").arg(server)};
        const QString tip = QStringLiteral("<html><head/><body><p>") + paragraphs.join(QStringLiteral("</p><p>")) +
                            QStringLiteral("</p></body></html>");
        setData(cell, QPixmap(QString::fromLatin1(kFailedTip)), kPictureRole);
        setData(cell, tip, kPictureTipRole);
        // The view shows the warning's tip as the cell's tool tip.
        setData(cell, tip, Qt::ToolTipRole);
    }
    setData(cell, flag, kStatusFlagRole);
}

int CSMSMDeviceMgrModel::RowOf(std::uint32_t serverID) const
{
    for (std::size_t row = 0; row < m_vecServers.size(); ++row)
        if (m_vecServers[row]->GetID() == serverID)
            return int(row);
    return -1;
}

void CSMSMDeviceMgrModel::OnSignalDeviceMgrEvent(int iEnumState, uint idServer)
{
    if (iEnumState == kServerAdded) {
        const Foundry::CScopedRefptr<CStreamMediaServer> server = Manager()->FindStreamMediaServerByID(idServer);
        if (!server || RowOf(idServer) >= 0)
            return;
        AppendRow(server, true);
        server->SetAuthEnabled(CSMSProbe::SMSProbe(idServer));
    } else if (iEnumState == kServerDeleted) {
        const int row = RowOf(idServer);
        if (row < 0)
            return;
        removeRow(row);
        m_vecServers[std::size_t(row)]->AsyncUnregisterObserver(this);
        m_vecServers.erase(m_vecServers.begin() + row);
    }
}

void CSMSMDeviceMgrModel::OnSignalDeviceEvent(int iEnumState, uint idServer)
{
    const Foundry::CScopedRefptr<CStreamMediaServer> server = Manager()->FindStreamMediaServerByID(idServer);
    const int row = RowOf(idServer);
    if (!server || row < 0)
        return;
    if (iEnumState == kAuthEnabledChanged) {
        SetCertificateStatus(row, server->EnabledAuthentication(), !server->EnabledAuthentication());
    } else if (iEnumState == kBasicInfoChanged) {
        SetBasicCells(row, *server);
        server->SetAuthEnabled(CSMSProbe::SMSProbe(idServer));
    }
}

bool CSMSMDeviceMgrModel::CreatDevice(LDEVICE_LOGIN_INFO record)
{
    return record && Manager()->CreateStreamMediaServer(CorvaGUIToolkit::ConvertFromUnicode(record->name),
                                                        CorvaGUIToolkit::ConvertFromUnicode(record->address),
                                                        record->port);
}

bool CSMSMDeviceMgrModel::ModifyDevice(LDEVICE_LOGIN_INFO record, const QModelIndex& index)
{
    const Foundry::CScopedRefptr<CStreamMediaServer> server =
        Manager()->FindStreamMediaServerByID(index.data(kServerIDRole).toUInt());
    return record && server &&
           server->ModifyBasicInfo(CorvaGUIToolkit::ConvertFromUnicode(record->name),
                                   CorvaGUIToolkit::ConvertFromUnicode(record->address), record->port);
}

bool CSMSMDeviceMgrModel::GetDeviceInfo(const QModelIndex& index, LDEVICE_LOGIN_INFO record) const
{
    bool isNumber = false;
    const uint id = index.data(kServerIDRole).toUInt(&isNumber);
    return isNumber && GetDeviceInfo(id, record);
}

bool CSMSMDeviceMgrModel::GetDeviceInfo(unsigned int serverID, LDEVICE_LOGIN_INFO record) const
{
    const Foundry::CScopedRefptr<CStreamMediaServer> server = Manager()->FindStreamMediaServerByID(serverID);
    if (!record || !server)
        return false;
    record->name = CorvaGUIToolkit::ConvertToUnicode(server->GetName());
    record->address = CorvaGUIToolkit::ConvertToUnicode(server->GetAddress());
    record->port = server->GetPort();
    record->serverId = serverID;
    return true;
}

bool CSMSMDeviceMgrModel::DeleteDevice(unsigned int serverID)
{
    if (!Manager()->DeleteStreamMediaServer(serverID))
        return false;
    Foundry::CSingleton<CGroupManager>::Instance()->RemoveSMSID(serverID);
    return true;
}

void CSMSMDeviceMgrModel::CheckSMSAuthValid(unsigned int serverID)
{
    if (const Foundry::CScopedRefptr<CStreamMediaServer> server = Manager()->FindStreamMediaServerByID(serverID))
        server->SetAuthEnabled(CSMSProbe::SMSProbe(serverID));
}

}  // namespace corvane
