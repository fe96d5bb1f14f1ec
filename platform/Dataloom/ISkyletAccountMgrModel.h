#pragma once

#include <map>
#include <memory>

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"

namespace corvane {
class IAbstractSkyletManager;
}

namespace Dataloom {

class CSkyletDeviceModel;

// The devices of the cloud-service accounts, one row each: the device's
// name, its node kind, ID (DeviceIDRole) and category (DeviceCategoryRole),
// with its channels below it when the parameters ask.
class CISkyletAccountMgrModel : public CDeviceMgrModel
{
    Q_OBJECT

public:
    // Without a manager the model stays empty; a given one must outlive the model.
    CISkyletAccountMgrModel(corvane::IAbstractSkyletManager* manager, const SkyletAccountParam& param, QObject* parent);
    ~CISkyletAccountMgrModel() override;

    // The model of the listed device, holding the manager's copy of it (null
    // when the manager hands out none), made at the first call and kept as
    // long as this model; null when the model lists no device with that ID.
    // GUI thread.
    CSkyletDeviceModel* GetSkyletDeviceModel(unsigned int deviceID);

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    corvane::IAbstractSkyletManager* m_pManager = nullptr;
    SkyletAccountParam m_param;
    std::map<unsigned int, std::unique_ptr<CSkyletDeviceModel>> m_mapDeviceModels;
};

}  // namespace Dataloom
