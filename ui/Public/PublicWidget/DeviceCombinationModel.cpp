#include "ui/Public/PublicWidget/DeviceCombinationModel.h"

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/Public/PublicWidget/DeviceRowActions.h"
#include "ui/Public/PublicWidget/SubModel.h"

CDeviceCombinationModel::CDeviceCombinationModel(QObject* parent, bool bMarbDevice, bool bSkyletAccount,
                                                 bool bTransportThirdPartyDevice, bool bShowAction, bool bReserved,
                                                 Dataloom::MarbDeviceNodeParam marbParam, bool bFerrantDevice,
                                                 Dataloom::FerrantDeviceParam ferrantParam)
    : CCombination_Model(parent), bShowAction(bShowAction), bReserved(bReserved)
{
    SetColumnCount(1);
    const corvane::CPluginManager& host = *Foundry::CSingleton<corvane::CPluginManager>::Instance();
    if (bTransportThirdPartyDevice && host.GetIAbstractTransportThirdPartyDeviceManager()) {
        Dataloom::TransportThirdPartyDeviceNodeParam transport;
        transport.bChannelRows = 1;
        AddModel(new Dataloom::CITransportThirdPartyDeviceMgrModel(host.GetIAbstractTransportThirdPartyDeviceManager(),
                                                                   transport, this));
    }
    if (bSkyletAccount && host.GetIAbstractSkyletManager()) {
        Dataloom::SkyletAccountParam skylet;
        skylet.bDeviceRows = 1;
        AddModel(new Dataloom::CISkyletAccountMgrModel(host.GetIAbstractSkyletManager(), skylet, this));
    }
    if (bMarbDevice && host.GetIAbstractMarbDeviceManager())
        AddModel(new Dataloom::CIMarbDeviceManagerModel(host.GetIAbstractMarbDeviceManager(), marbParam, this));
    if (bFerrantDevice && host.GetIAbstractFerrantManager()) {
        // The list shows every panel, logged in or not.
        ferrantParam.bWithOffline = 1;
        AddModel(new Dataloom::CIFerrantDeviceMgrModel(host.GetIAbstractFerrantManager(), ferrantParam, this));
    }
    connect(this, &QAbstractItemModel::rowsInserted, this, &CDeviceCombinationModel::OnModelRowsInserted);
    InitModel();
}

void CDeviceCombinationModel::InitModel()
{
    Decorate(0, rowCount() - 1);
}

void CDeviceCombinationModel::Refresh()
{
    for (QAbstractItemModel* model : GetAllModels()) {
        if (auto* devices = qobject_cast<Dataloom::CDeviceMgrModel*>(model))
            devices->Refresh();
    }
}

void CDeviceCombinationModel::Decorate(int first, int last)
{
    if (bShowAction)
        DeviceRowActions::Decorate(*this, first, last, tr("Refresh"), tr("Import to Group"));
}

Dataloom::CITransportThirdPartyDeviceMgrModel* CDeviceCombinationModel::GetTransportThirdPartyDeviceMgrModel() const
{
    return FindSubModel<Dataloom::CITransportThirdPartyDeviceMgrModel>(*this);
}

Dataloom::CISkyletAccountMgrModel* CDeviceCombinationModel::GetSkyletAccountMgrModel() const
{
    return FindSubModel<Dataloom::CISkyletAccountMgrModel>(*this);
}

Dataloom::CIMarbDeviceManagerModel* CDeviceCombinationModel::GetMarbDeviceMgrModel() const
{
    return FindSubModel<Dataloom::CIMarbDeviceManagerModel>(*this);
}

Dataloom::CIFerrantDeviceMgrModel* CDeviceCombinationModel::FerrantDeviceMgrModel() const
{
    return FindSubModel<Dataloom::CIFerrantDeviceMgrModel>(*this);
}

const corvane::AbstractMarbDeviceStruct* CDeviceCombinationModel::GetDevice(const std::string& deviceGUID) const
{
    const Dataloom::CIMarbDeviceManagerModel* marb = GetMarbDeviceMgrModel();
    return marb ? marb->FindDeviceByDeviceGUID(deviceGUID) : nullptr;
}

const corvane::AbstractDeviceStruct* CDeviceCombinationModel::GetDevice(unsigned int deviceID) const
{
    const Dataloom::CIFerrantDeviceMgrModel* panels = FerrantDeviceMgrModel();
    return panels ? panels->FindDeviceByDeviceID(deviceID) : nullptr;
}

CorvaGUIToolkit::CTreeViewItem* CDeviceCombinationModel::FindDeviceModelByDeviceGUID(
    const std::string& deviceGUID) const
{
    const Dataloom::CIMarbDeviceManagerModel* marb = GetMarbDeviceMgrModel();
    return marb ? marb->FindDeviceModelByDeviceGUID(deviceGUID) : nullptr;
}

CorvaGUIToolkit::CTreeViewItem* CDeviceCombinationModel::FindDeviceModelByDeviceID(unsigned int deviceID) const
{
    const Dataloom::CIFerrantDeviceMgrModel* panels = FerrantDeviceMgrModel();
    return panels ? panels->FindDeviceModelByDeviceID(deviceID) : nullptr;
}

// A device that arrives later is decorated quietly, as if it had been there.
void CDeviceCombinationModel::OnModelRowsInserted(QModelIndex miParent, int iFirst, int iLast)
{
    if (miParent.isValid())
        return;
    blockSignals(true);
    Decorate(iFirst, iLast);
    blockSignals(false);
}
