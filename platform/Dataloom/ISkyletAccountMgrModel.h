#pragma once

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"

namespace corvane {
class IAbstractSkyletManager;
}

namespace Dataloom {

// The devices of the cloud-service accounts, one row each: the device's
// name, its node kind, ID (DeviceIDRole) and category (DeviceCategoryRole),
// with its channels below it when the parameters ask.
class CISkyletAccountMgrModel : public CDeviceMgrModel
{
    Q_OBJECT

public:
    // Without a manager the model stays empty; a given one must outlive the model.
    CISkyletAccountMgrModel(corvane::IAbstractSkyletManager* manager, const SkyletAccountParam& param,
                            QObject* parent);

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    corvane::IAbstractSkyletManager* m_pManager = nullptr;
    SkyletAccountParam m_param;
};

}  // namespace Dataloom
