#pragma once

#include <string>

namespace corvane {
class IAbstractMarbDevice;
}

namespace Dataloom {

// One device listed by a CIMarbDeviceManagerModel: its GUID and the device
// object the model holds for it (null when the manager handed out none).
// Lives as long as the model that made it.
class CIMarbDeviceModel
{
public:
    CIMarbDeviceModel(std::string deviceGUID, corvane::IAbstractMarbDevice* device)
        : m_strDeviceGUID(std::move(deviceGUID)), m_pDevice(device)
    {
    }

    const std::string& GetDeviceGUID() const { return m_strDeviceGUID; }
    corvane::IAbstractMarbDevice* GetDevice() const { return m_pDevice; }

private:
    std::string m_strDeviceGUID;
    corvane::IAbstractMarbDevice* m_pDevice = nullptr;
};

}  // namespace Dataloom
