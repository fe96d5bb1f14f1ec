#pragma once

#include <map>
#include <string>

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace corvane {
class IAbstractMarbDeviceManager;
}

namespace Dataloom {

// The maker's own devices, one row each: the device's name, its node kind
// (matrix, access-control or other device), its GUID (DeviceGUIDRole) and
// category (DeviceCategoryRole); below an access-control device its doors,
// zones and alarm inputs, below the others their channels, as the node
// parameters ask.
class CIMarbDeviceManagerModel : public CDeviceMgrModel
{
    Q_OBJECT

public:
    // Without a manager the model stays empty; a given one must outlive the model.
    CIMarbDeviceManagerModel(corvane::IAbstractMarbDeviceManager* manager, const MarbDeviceNodeParam& param,
                             QObject* parent);

    // The record of the listed device; null when the model lists none with
    // that GUID. It stays valid until the next Refresh.
    const corvane::AbstractMarbDeviceStruct* FindDeviceByDeviceGUID(const std::string& deviceGUID) const;
    // The device's row; null when the model lists none with that GUID.
    CorvaGUIToolkit::CTreeViewItem* FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const;

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    bool Lists(const corvane::AbstractMarbDeviceStruct& device) const;
    void AddChildRows(DeviceRow& row, const corvane::AbstractMarbDeviceStruct& device) const;

    corvane::IAbstractMarbDeviceManager* m_pManager = nullptr;
    MarbDeviceNodeParam m_param;
    std::map<std::string, corvane::AbstractMarbDeviceStruct> m_mapDevices;
};

}  // namespace Dataloom
