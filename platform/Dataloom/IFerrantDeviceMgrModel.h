#pragma once

#include <map>

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"

namespace corvane {
class IAbstractFerrantDevice;
class IAbstractFerrantDeviceManager;
}  // namespace corvane

namespace Dataloom {

// The intrusion-alarm panels, one row each: the panel's name, its node
// kind, ID (DeviceIDRole) and category (DeviceCategoryRole), with its zones
// below it (their IDs under FerrantZoneIDRole) when the parameters ask.
class CIFerrantDeviceMgrModel : public CDeviceMgrModel
{
    Q_OBJECT

public:
    // Without a manager the model stays empty; a given one must outlive the model.
    CIFerrantDeviceMgrModel(corvane::IAbstractFerrantDeviceManager* manager, const FerrantDeviceParam& param,
                            QObject* parent);

    // The record of the listed panel; null when the model lists none with
    // that ID. It stays valid until the next Refresh.
    const corvane::AbstractDeviceStruct* FindDeviceByDeviceID(unsigned int deviceID) const;
    // The manager's device object of the panel, kept by the manager (never
    // given back); null when the manager has none with that ID.
    corvane::IAbstractFerrantDevice* FindFerrantDeviceByDeviceID(unsigned int deviceID) const;
    // The panel's row; null when the model lists none with that ID.
    CorvaGUIToolkit::CTreeViewItem* FindDeviceModelByDeviceID(unsigned int deviceID) const;

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    corvane::IAbstractFerrantDeviceManager* m_pManager = nullptr;
    FerrantDeviceParam m_param;
    std::map<unsigned int, corvane::AbstractDeviceStruct> m_mapDevices;
};

}  // namespace Dataloom
