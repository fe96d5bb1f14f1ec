#pragma once

#include <string>

#include "CorvaGUIToolkit/Combination_Model.h"
#include "Dataloom/DeviceNodeParam.h"

namespace CorvaGUIToolkit {
class CTreeViewItem;
}

namespace corvane {
struct AbstractDeviceStruct;
struct AbstractMarbDeviceStruct;
}  // namespace corvane

namespace Dataloom {
class CIFerrantDeviceMgrModel;
class CIMarbDeviceManagerModel;
class CISkyletAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
}  // namespace Dataloom

// The client's devices in one list: transport devices, cloud-service
// devices, the maker's own devices and alarm panels, in that order, each
// family only when asked for and its manager plug-in is loaded; with
// bShowAction, device rows carry "Refresh" (where it applies) and "Import to
// Group". Devices are found by GUID (the maker's) or ID (alarm panels).
class CDeviceCombinationModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    CDeviceCombinationModel(QObject* parent, bool bMarbDevice, bool bSkyletAccount, bool bTransportThirdPartyDevice,
                            bool bShowAction, bool bReserved, Dataloom::MarbDeviceNodeParam marbParam,
                            bool bFerrantDevice, Dataloom::FerrantDeviceParam ferrantParam);

    // Decorates the device rows present, with bShowAction.
    void InitModel();
    // Reads every family's devices again: added ones arrive (decorated as
    // the others), deleted ones leave, renamed ones take the new name.
    void Refresh();

    Dataloom::CITransportThirdPartyDeviceMgrModel* GetTransportThirdPartyDeviceMgrModel() const;
    Dataloom::CISkyletAccountMgrModel* GetSkyletAccountMgrModel() const;
    Dataloom::CIMarbDeviceManagerModel* GetMarbDeviceMgrModel() const;
    Dataloom::CIFerrantDeviceMgrModel* FerrantDeviceMgrModel() const;

    // Null when the list has no such device.
    const corvane::AbstractMarbDeviceStruct* GetDevice(const std::string& deviceGUID) const;
    const corvane::AbstractDeviceStruct* GetDevice(unsigned int deviceID) const;
    CorvaGUIToolkit::CTreeViewItem* FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const;
    CorvaGUIToolkit::CTreeViewItem* FindDeviceModelByDeviceID(unsigned int deviceID) const;

private slots:
    void OnModelRowsInserted(QModelIndex miParent, int iFirst, int iLast);

private:
    void Decorate(int first, int last);

    bool bShowAction = false;
    bool bReserved = false;
};
