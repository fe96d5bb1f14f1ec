#pragma once

#include <map>
#include <memory>

#include "Dataloom/DeviceMgrModel.h"
#include "Dataloom/DeviceNodeParam.h"

class QVariant;

namespace corvane {
class IAbstractChannel;
class IAbstractSkyletManager;
}  // namespace corvane

namespace Dataloom {

class CChannelCaptureWatch;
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
    // The channel of a listed device by its channel number, held and watched
    // as CIMarbDeviceManagerModel::GetChannel holds one; null when the model
    // lists no such device or the device has no such channel. GUI thread.
    corvane::IAbstractChannel* GetSkyletChannel(unsigned int deviceID, unsigned int channelNo);
    void SetSkyletChannelCapturePath(unsigned int deviceID, unsigned int channelNo, const QVariant& path);

protected:
    bool ListDevices(std::vector<DeviceRow>& rows) override;

private:
    corvane::IAbstractSkyletManager* m_pManager = nullptr;
    SkyletAccountParam m_param;
    std::map<unsigned int, std::unique_ptr<CSkyletDeviceModel>> m_mapDeviceModels;
    std::unique_ptr<CChannelCaptureWatch> m_pCaptures;
};

}  // namespace Dataloom
