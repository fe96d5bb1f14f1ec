#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"

#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/Public/PublicWidget/DeviceRowActions.h"
#include "ui/Public/PublicWidget/SubModel.h"

CEncodeDeviceCombinationModel::CEncodeDeviceCombinationModel(QObject* parent,
                                                             const EncodeDeviceCombinationModelParam& param)
    : CCombination_Model(parent)
{
    SetColumnCount(1);
    const corvane::CPluginManager& host = *Foundry::CSingleton<corvane::CPluginManager>::Instance();
    if (param.bTransportThirdPartyDevice && host.GetIAbstractTransportThirdPartyDeviceManager()) {
        Dataloom::TransportThirdPartyDeviceNodeParam transport;
        transport.bChannelRows = 1;
        AddModel(new Dataloom::CITransportThirdPartyDeviceMgrModel(host.GetIAbstractTransportThirdPartyDeviceManager(),
                                                                   transport, this));
    }
    if (param.bSkyletAccount && host.GetIAbstractSkyletManager()) {
        Dataloom::SkyletAccountParam skylet;
        skylet.bDeviceRows = 1;
        skylet.bChannelRows = 1;
        AddModel(new Dataloom::CISkyletAccountMgrModel(host.GetIAbstractSkyletManager(), skylet, this));
    }
    if (param.bMarbDevice && host.GetIAbstractMarbDeviceManager()) {
        Dataloom::MarbDeviceNodeParam marb;
        marb.bWithOffline = 1;
        marb.bWithElements = 1;
        marb.nChannelRows = 1;
        AddModel(new Dataloom::CIMarbDeviceManagerModel(host.GetIAbstractMarbDeviceManager(), marb, this));
    }
    connect(this, &QAbstractItemModel::rowsInserted, this, &CEncodeDeviceCombinationModel::OnModelRowsInserted);
    InitModel();
}

void CEncodeDeviceCombinationModel::InitModel()
{
    DeviceRowActions::Decorate(*this, 0, rowCount() - 1, tr("Refresh"), tr("Import to Group"));
}

Dataloom::CITransportThirdPartyDeviceMgrModel* CEncodeDeviceCombinationModel::GetTransportThirdPartyDeviceMgrModel()
    const
{
    return FindSubModel<Dataloom::CITransportThirdPartyDeviceMgrModel>(*this);
}

Dataloom::CISkyletAccountMgrModel* CEncodeDeviceCombinationModel::GetSkyletDeviceMgrModel() const
{
    return FindSubModel<Dataloom::CISkyletAccountMgrModel>(*this);
}

Dataloom::CIMarbDeviceManagerModel* CEncodeDeviceCombinationModel::GetMarbDeviceMgrModel() const
{
    return FindSubModel<Dataloom::CIMarbDeviceManagerModel>(*this);
}

// A device that arrives later is decorated quietly, as if it had been there.
void CEncodeDeviceCombinationModel::OnModelRowsInserted(QModelIndex miParent, int iFirst, int iLast)
{
    if (miParent.isValid())
        return;
    blockSignals(true);
    DeviceRowActions::Decorate(*this, iFirst, iLast, tr("Refresh"), tr("Import to Group"));
    blockSignals(false);
}
