#pragma once

#include <vector>

#include <QStandardItemModel>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/ISMSManagerObserver.h"
#include "logical/Entity/IStreamMediaServerObserver.h"
#include "ui/ResourceManage/DeviceLoginParam.h"

namespace corvane {

class CStreamMediaServer;

// The stream media servers of the logical layer as table rows: name, address
// and a refresh cell, each carrying the server's ID under role 257. Rows
// change only on the manager's and the servers' notices, on the GUI thread;
// a server whose certificate the client is not accepted by shows a warning.
class CSMSMDeviceMgrModel : public QStandardItemModel,
                            public IStreamMediaServerObserver,
                            public ISMSManagerObserver
{
    Q_OBJECT

public:
    static constexpr int kServerIDRole = Qt::UserRole + 1;
    static constexpr std::uint32_t kNoServer = 0xFFFFFFFFu;

    explicit CSMSMDeviceMgrModel(QObject* parent);
    ~CSMSMDeviceMgrModel() override;

    // Any thread: re-emitted as the signals below.
    void UpdateSMSManagerState(const ISMSManagerObserver::Param& param) override;
    void UpdateSMSState(const IStreamMediaServerObserver::Param& param) override;

    bool CreatDevice(LDEVICE_LOGIN_INFO record);
    bool ModifyDevice(LDEVICE_LOGIN_INFO record, const QModelIndex& index);
    bool GetDeviceInfo(const QModelIndex& index, LDEVICE_LOGIN_INFO record) const;
    bool GetDeviceInfo(unsigned int serverID, LDEVICE_LOGIN_INFO record) const;
    // Also takes the server off every camera that used it.
    bool DeleteDevice(unsigned int serverID);
    // Asks the server whether it accepts the client's certificate and keeps the answer.
    void CheckSMSAuthValid(unsigned int serverID);

signals:
    void SignalDeviceMgrEvent(int iEnumState, uint idServer);
    void SignalDeviceEvent(int iEnumState, uint idServer);

private slots:
    void OnSignalDeviceMgrEvent(int iEnumState, uint idServer);
    void OnSignalDeviceEvent(int iEnumState, uint idServer);

private:
    void AppendRow(const Foundry::CScopedRefptr<CStreamMediaServer>& server, bool writeAcceptedStatus);
    void SetCertificateStatus(int row, bool accepted, bool flag);
    void SetBasicCells(int row, const CStreamMediaServer& server);
    int RowOf(std::uint32_t serverID) const;

    std::vector<Foundry::CScopedRefptr<CStreamMediaServer>> m_vecServers;
};

}  // namespace corvane
