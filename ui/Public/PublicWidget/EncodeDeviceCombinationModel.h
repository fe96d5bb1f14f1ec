#pragma once

#include "CorvaGUIToolkit/Combination_Model.h"

namespace Dataloom {
class CIMarbDeviceManagerModel;
class CISkyletAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
}  // namespace Dataloom

// The encoding devices the resource import page offers: transport devices,
// cloud-service devices and the maker's own devices, in that order, each
// family only when asked for and its manager plug-in is loaded. Device rows
// carry the actions "Refresh" (where it applies) and "Import to Group".
class CEncodeDeviceCombinationModel : public CorvaGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    struct EncodeDeviceCombinationModelParam
    {
        bool bTransportThirdPartyDevice = false;
        bool bSkyletAccount = false;
        bool bMarbDevice = false;
    };

    CEncodeDeviceCombinationModel(QObject* parent, const EncodeDeviceCombinationModelParam& param);

    // Decorates the device rows present.
    void InitModel();

    Dataloom::CITransportThirdPartyDeviceMgrModel* GetTransportThirdPartyDeviceMgrModel() const;
    Dataloom::CISkyletAccountMgrModel* GetSkyletDeviceMgrModel() const;
    Dataloom::CIMarbDeviceManagerModel* GetMarbDeviceMgrModel() const;

private slots:
    void OnModelRowsInserted(QModelIndex miParent, int iFirst, int iLast);
};
