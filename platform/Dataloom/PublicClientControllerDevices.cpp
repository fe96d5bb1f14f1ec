// The plug-ins' devices through the controller: the maker's devices as kept
// copies and by ID, the device models over each device manager, the counts of
// access-control devices and alarm panels, and the device kinds the loaded
// plug-ins support or the operator switched on (kept in the client
// configuration).
#include "Dataloom/PublicClientController.h"

#include <algorithm>
#include <list>
#include <vector>

#include <QStringList>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/KeptCopies.h"
#include "Dataloom/MarbDevicePluginAPI.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkylet.h"

namespace {

using Dataloom::kDataloomLogger;

Dataloom::CClientConfigManager* ClientConfig()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
}

}  // namespace

void CPublicClientController::UpdateACSDeviceCount()
{
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!m_deviceManagers.marb || !m_deviceManagers.marb->GetAllAbstractDeviceStructs(devices)) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No device list to count the access-control devices in; %d kept.",
                         m_nACSDeviceCount);
        return;
    }
    const int count = int(std::count_if(devices.begin(), devices.end(), [](const corvane::AbstractMarbDeviceStruct& d) {
        return d.DeviceCategory == corvane::Device::AccessControlDevice;
    }));
    if (count == m_nACSDeviceCount)
        return;
    m_nACSDeviceCount = count;
    emit SignalACSDataChanged(count);
}

void CPublicClientController::UpdateFerrantDeviceCount()
{
    std::vector<corvane::AbstractDeviceStruct> panels;
    if (!m_deviceManagers.ferrant || !m_deviceManagers.ferrant->GetAllAbstractDeviceStructs(panels)) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No panel list to count the alarm panels in; %d kept.",
                         m_nFerrantDeviceCount);
        return;
    }
    const int count = static_cast<int>(panels.size());
    if (count == m_nFerrantDeviceCount)
        return;
    m_nFerrantDeviceCount = count;
    emit SignalFerrantDataChanged(count);
}

bool CPublicClientController::IsSupportDeviceType(corvane::Device::DeviceCategory type) const
{
    std::list<corvane::Device::DeviceCategory> types;
    GetSupportDeviceTypeList(types);
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool CPublicClientController::IsSupportAccessControl() const
{
    return IsSupportDeviceType(corvane::Device::AccessControlDevice);
}

bool CPublicClientController::IsSupportEncodeDevice() const
{
    return IsSupportDeviceType(corvane::Device::EncodeDevice);
}

bool CPublicClientController::IsSupportAlarmHost() const
{
    return IsSupportDeviceType(corvane::Device::AlarmHost);
}

bool CPublicClientController::IsSupportChannelController() const
{
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    corvane::IAbstractMarbDeviceManager* marb = m_deviceManagers.marb;
    if (!IsSupportAccessControl() || !marb || !marb->GetAllAbstractDeviceStructs(devices))
        return false;
    for (const corvane::AbstractMarbDeviceStruct& device : devices) {
        if (device.DeviceCategory != corvane::Device::AccessControlDevice)
            continue;
        std::vector<corvane::IAbstractController*> controllers;
        marb->CreateAbstractControllerCopys(controllers, device.DeviceGUID);
        for (corvane::IAbstractController* controller : controllers)
            marb->DestroyAbstractControllerCopy(controller);
        if (!controllers.empty())
            return true;
    }
    return false;
}

bool CPublicClientController::IsSupportFerrant() const
{
    return IsSupportDeviceType(corvane::Device::IntrusionAlarmPanel);
}

void CPublicClientController::SetEnableDeviceMgr(corvane::Device::DeviceCategory category, bool enable)
{
    if (IsEnabledDeviceMgr(category) == enable)
        return;
    m_mapEnabledDeviceMgrs[category] = enable;
    KeepEnabledDeviceMgrs();
    emit SignalSupportDeviceTypeUpdated();
}

// The categories switched on outlast the session: the next start builds the
// device-type tree with them.
void CPublicClientController::KeepEnabledDeviceMgrs() const
{
    QStringList numbers;
    for (int category : ClientConfig()->GetNumbers(Dataloom::CClientConfigManager::EnabledDeviceCategories)) {
        if (!m_mapEnabledDeviceMgrs.count(corvane::Device::DeviceCategory(category)))
            numbers << QString::number(category);
    }
    for (const auto& [category, enabled] : m_mapEnabledDeviceMgrs) {
        if (enabled)
            numbers << QString::number(category);
    }
    if (!ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::EnabledDeviceCategories, numbers.join(','),
                                       false))
        FOUNDRY_LOG_ERROR(kDataloomLogger,
                          "The device categories switched on (%s) could not be kept; the next start offers them again.",
                          numbers.join(',').toUtf8().constData());
}

void CPublicClientController::SetHasVideoIntercomPlugin(bool present)
{
    ChangeSupportDeviceTypes([this, present] { m_bHasVideoIntercomPlugin = present; });
}

void CPublicClientController::ChangeSupportDeviceTypes(const std::function<void()>& change)
{
    std::list<corvane::Device::DeviceCategory> before;
    GetSupportDeviceTypeList(before);
    change();
    std::list<corvane::Device::DeviceCategory> after;
    GetSupportDeviceTypeList(after);
    if (after != before)
        emit SignalSupportDeviceTypeUpdated();
}

bool CPublicClientController::IsEnabledDeviceMgr(corvane::Device::DeviceCategory category) const
{
    const auto found = m_mapEnabledDeviceMgrs.find(category);
    if (found != m_mapEnabledDeviceMgrs.end())
        return found->second;
    return ClientConfig()->GetNumbers(Dataloom::CClientConfigManager::EnabledDeviceCategories).contains(category);
}

bool CPublicClientController::IsSupportSkylet() const
{
    return IsEnabledDeviceMgr(corvane::Device::CloudDevice);
}

bool CPublicClientController::IsSupportTransportThirdPartyDevice() const
{
    return IsEnabledDeviceMgr(corvane::Device::TransportThirdPartyDevice);
}

bool CPublicClientController::IsSupportUpgradeServer() const
{
    return IsEnabledDeviceMgr(corvane::Device::UpgradeServer);
}

bool CPublicClientController::IsSupportStreamMediaServer() const
{
    return IsEnabledDeviceMgr(corvane::Device::StreamMediaServer);
}

corvane::IAbstractMarbDevice* CPublicClientController::GetIDeviceByGUID(const corvane::StrGUID& deviceGUID)
{
    corvane::IAbstractMarbDeviceManager* marb = m_deviceManagers.marb;
    corvane::AbstractMarbDeviceStruct record;
    const bool exists = marb && marb->GetAbstractDeviceStructByDeviceGUID(record, deviceGUID);
    return Dataloom::KeptCopy(m_deviceCopies, deviceGUID, exists, [marb, &deviceGUID] {
        return DeviceCopy(marb->CreateAbstractMarbDeviceCopy(deviceGUID), [marb](corvane::IAbstractMarbDevice* device) {
            marb->DestroyAbstractMarbDeviceCopy(device);
        });
    });
}

Dataloom::CIFerrantDeviceMgrModel* CPublicClientController::GetFerrantModel()
{
    if (!m_pFerrantModel && m_deviceManagers.ferrant) {
        Dataloom::FerrantDeviceParam param;
        param.bWithOffline = 1;
        m_pFerrantModel = std::make_unique<Dataloom::CIFerrantDeviceMgrModel>(m_deviceManagers.ferrant, param, nullptr);
    }
    return m_pFerrantModel.get();
}

Dataloom::CMarbDevicePluginAPI* CPublicClientController::GetMarbDeviceManagerPluginAPI()
{
    if (!m_deviceManagers.marb)
        return nullptr;
    if (!m_pMarbPluginAPI)
        m_pMarbPluginAPI = std::make_unique<Dataloom::CMarbDevicePluginAPI>(m_deviceManagers.marb);
    return m_pMarbPluginAPI.get();
}

Dataloom::CIMarbDeviceManagerModel* CPublicClientController::GetMarbDeviceMgrModel()
{
    if (!m_pMarbModel && m_deviceManagers.marb) {
        Dataloom::MarbDeviceNodeParam param;
        param.bWithOffline = 1;
        m_pMarbModel = std::make_unique<Dataloom::CIMarbDeviceManagerModel>(m_deviceManagers.marb, param, nullptr);
    }
    return m_pMarbModel.get();
}

Dataloom::CISkyletAccountMgrModel* CPublicClientController::GetSkyletAccountMgrModel()
{
    if (!m_pSkyletModel && m_deviceManagers.skylet) {
        Dataloom::SkyletAccountParam param;
        param.bDeviceRows = 1;
        m_pSkyletModel =
            std::make_unique<Dataloom::CISkyletAccountMgrModel>(m_deviceManagers.skylet, param, nullptr);
    }
    return m_pSkyletModel.get();
}

Dataloom::CITransportThirdPartyDeviceMgrModel* CPublicClientController::GetThirdPartyMgrModel()
{
    if (!m_pThirdPartyModel && m_deviceManagers.transportThirdParty) {
        m_pThirdPartyModel = std::make_unique<Dataloom::CITransportThirdPartyDeviceMgrModel>(
            m_deviceManagers.transportThirdParty, Dataloom::TransportThirdPartyDeviceNodeParam(), nullptr);
    }
    return m_pThirdPartyModel.get();
}

corvane::IAbstractDevice* CPublicClientController::GetIDeviceByID(unsigned int deviceID,
                                                                   corvane::Device::DeviceCategory category)
{
    if (category == corvane::Device::TransportThirdPartyDevice) {
        const Dataloom::CITransportThirdPartyDeviceMgrModel* devices = GetThirdPartyMgrModel();
        return devices ? devices->FindDeviceByDeviceID(deviceID) : nullptr;
    }
    if (category == corvane::Device::CloudDevice) {
        Dataloom::CISkyletAccountMgrModel* skylets = GetSkyletAccountMgrModel();
        Dataloom::CSkyletDeviceModel* model = skylets ? skylets->GetSkyletDeviceModel(deviceID) : nullptr;
        return model ? model->GetDevice() : nullptr;
    }
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!m_deviceManagers.marb || !m_deviceManagers.marb->GetAllAbstractDeviceStructs(devices))
        return nullptr;
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const corvane::AbstractMarbDeviceStruct& d) {
        return d.DeviceID == std::int32_t(deviceID) && d.DeviceCategory == category;
    });
    return found == devices.end() ? nullptr : GetIDeviceByGUID(found->DeviceGUID);
}

// A kind is supported when a loaded device-manager plug-in handles it; the
// intercom stations only when the plug-in list names the intercom plug-in.
void CPublicClientController::GetSupportDeviceTypeList(std::list<corvane::Device::DeviceCategory>& types) const
{
    using namespace corvane::Device;
    types.clear();
    if (m_deviceManagers.marb) {
        types.insert(types.end(), {EncodeDevice, DecodeDevice, StorageServer, AlarmHost, AccessControlDevice});
        if (m_bHasVideoIntercomPlugin)
            types.insert(types.end(), {IndoorStation, OutdoorStation, MasterStation});
    }
    if (m_deviceManagers.streamMediaServers)
        types.push_back(StreamMediaServer);
    if (m_deviceManagers.transportThirdParty)
        types.push_back(TransportThirdPartyDevice);
    if (m_deviceManagers.skylet)
        types.push_back(CloudDevice);
    if (m_deviceManagers.ferrant)
        types.push_back(IntrusionAlarmPanel);
    if (m_deviceManagers.upgradeServer)
        types.push_back(UpgradeServer);
    types.sort();
}
