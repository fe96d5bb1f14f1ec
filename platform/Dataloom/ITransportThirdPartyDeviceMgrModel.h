#pragma once

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"

namespace corvane {
class IAbstractDevice;
class IAbstractTransportThirdPartyDeviceManager;
}  // namespace corvane

namespace Dataloom {

// Other makers' devices reached through a transport protocol, one row each:
// the device's name, its node kind, ID (DeviceIDRole) and category
// (DeviceCategoryRole), with its channels below it when the parameters ask.
class CITransportThirdPartyDeviceMgrModel : public CDeviceMgrModel
{
    Q_OBJECT

public:
    // Without a manager the model stays empty; a given one must outlive the model.
    CITransportThirdPartyDeviceMgrModel(corvane::IAbstractTransportThirdPartyDeviceManager* manager,
                                        const TransportThirdPartyDeviceNodeParam& param, QObject* parent);

    // The manager's device object, kept by the manager (never given back);
    // null when the manager has none with that ID. Asked while a row comes
    // in or goes, it answers for that row's device.
    corvane::IAbstractDevice* FindDeviceByDeviceID(unsigned int deviceID) const;

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    corvane::IAbstractTransportThirdPartyDeviceManager* m_pManager = nullptr;
    TransportThirdPartyDeviceNodeParam m_param;
};

}  // namespace Dataloom
