#include "ui/ResourceManage/DeviceManager.h"

#include <algorithm>
#include <limits>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/controller/Device/DeviceInteroperate.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"

namespace device_manager {

constexpr std::uint32_t kNoID = std::numeric_limits<std::uint32_t>::max();

CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

std::string GUIDOf(const QModelIndex& row)
{
    return row.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
}

// Calls visit with the key (role) of every top-level row of the model, in order.
template <class Visit>
void ForEachDeviceRow(const QAbstractItemModel& model, int role, Visit visit)
{
    for (int row = 0; row < model.rowCount(); ++row)
        visit(model.index(row, 0).data(role));
}

}  // namespace device_manager

using namespace device_manager;

CDeviceManager::CDeviceManager()
{
    CPublicClientController* controller = Controller();
    m_pMarbModel = controller ? controller->GetMarbDeviceMgrModel() : nullptr;
    m_pSkyletModel = controller ? controller->GetSkyletAccountMgrModel() : nullptr;
    m_pThirdPartyModel = controller ? controller->GetThirdPartyMgrModel() : nullptr;
    if (m_pMarbModel) {
        connect(m_pMarbModel, &QAbstractItemModel::rowsInserted, this, &CDeviceManager::OnMarbDeviceInsert);
        connect(m_pMarbModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CDeviceManager::OnMarbDeviceRemove);
        connect(m_pMarbModel, &QAbstractItemModel::dataChanged, this, &CDeviceManager::OnMarbDeviceChanged);
        // The clock pass works on the list as it stands after every change.
        connect(m_pMarbModel, &QAbstractItemModel::rowsRemoved, this, &CDeviceManager::RefreshClockDevices);
        connect(m_pMarbModel, &QAbstractItemModel::modelReset, this, &CDeviceManager::RefreshClockDevices);
        RefreshClockDevices();
    }
    if (m_pSkyletModel)
        connect(m_pSkyletModel, &QAbstractItemModel::rowsInserted, this, &CDeviceManager::OnSkyletDeviceInsert);
    if (m_pThirdPartyModel) {
        connect(m_pThirdPartyModel, &QAbstractItemModel::rowsInserted, this,
                &CDeviceManager::OnTransportThirdPartyInsert);
        connect(m_pThirdPartyModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CDeviceManager::OnTransportThirdPartyRemove);
        connect(m_pThirdPartyModel, &QAbstractItemModel::dataChanged, this,
                &CDeviceManager::OnTransportThirdPartyChanged);
    }
}

Dataloom::CIMarbDeviceManagerModel* CDeviceManager::GetMarbDeviceMgrModel() const
{
    return m_pMarbModel;
}

Dataloom::CITransportThirdPartyDeviceMgrModel* CDeviceManager::GetTransportThirdPartyDeviceMgrModel() const
{
    return m_pThirdPartyModel;
}

corvane::IAbstractDevice* CDeviceManager::MarbDeviceOfRow(const QModelIndex& parent, int row) const
{
    CPublicClientController* controller = Controller();
    if (!controller || !m_pMarbModel)
        return nullptr;
    return controller->GetIDeviceByGUID(GUIDOf(m_pMarbModel->index(row, 0, parent)));
}

void CDeviceManager::OnMarbDeviceInsert(const QModelIndex& parent, int first, int /*last*/)
{
    corvane::IAbstractDevice* device = MarbDeviceOfRow(parent, first);
    RefreshClockDevices();
    if (!device)
        return;
    const std::string guid = GUIDOf(m_pMarbModel->index(first, 0, parent));
    if (corvane::CUserConfig* users = UserConfig())
        users->AddDeviceID(kNoID, device->GetDeviceCategory(), device->GetPluginID(), guid);
    emit SignalInsertMarbDevice(device);
}

void CDeviceManager::OnMarbDeviceRemove(const QModelIndex& parent, int first, int /*last*/)
{
    if (!m_pMarbModel)
        return;
    const std::string guid = GUIDOf(m_pMarbModel->index(first, 0, parent));
    corvane::IAbstractDevice* device = MarbDeviceOfRow(parent, first);
    // A device its plug-in has let go already is known from the last list.
    ClockDevice known;
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        const auto found = std::find_if(m_vecClockDevices.begin(), m_vecClockDevices.end(),
                                        [&guid](const ClockDevice& clock) { return clock.guid == guid; });
        if (found != m_vecClockDevices.end())
            known = *found;
    }
    if (device)
        known = {guid, device->GetDeviceName(), device->GetPluginID(), device->GetDeviceCategory()};
    corvane::CUserConfig* users = UserConfig();
    if (users && !known.guid.empty())
        users->RemoveDeviceID(kNoID, known.category, known.pluginID, guid);
    if (device)
        emit SignalRemoveMarbDevice(device);
}

void CDeviceManager::OnMarbDeviceChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    RefreshClockDevices();
    if (corvane::IAbstractDevice* device = MarbDeviceOfRow(topLeft.parent(), topLeft.row()))
        emit SignalMarbDeviceChanged(device);
}

// The controller knows other makers' devices by the ID their row holds.
corvane::IAbstractDevice* CDeviceManager::TransportDeviceOfRow(const QModelIndex& parent, int row) const
{
    CPublicClientController* controller = Controller();
    if (!controller || !m_pThirdPartyModel)
        return nullptr;
    bool isNumber = false;
    const std::uint32_t id = m_pThirdPartyModel->index(row, 0, parent).data(CorvaGUIToolkit::DeviceIDRole).toUInt(&isNumber);
    return isNumber ? controller->GetIDeviceByID(id, corvane::Device::TransportThirdPartyDevice) : nullptr;
}

void CDeviceManager::OnTransportThirdPartyInsert(const QModelIndex& parent, int first, int /*last*/)
{
    corvane::IAbstractDevice* device = TransportDeviceOfRow(parent, first);
    if (!device)
        return;
    if (corvane::CUserConfig* users = UserConfig())
        users->AddDeviceID(device->GetDeviceID(), device->GetDeviceCategory(), device->GetPluginID(), std::string());
    emit SignalInsertTransportThirdParty(device);
}

void CDeviceManager::OnTransportThirdPartyRemove(const QModelIndex& parent, int first, int /*last*/)
{
    corvane::IAbstractDevice* device = TransportDeviceOfRow(parent, first);
    if (!device)
        return;
    if (corvane::CUserConfig* users = UserConfig())
        users->RemoveDeviceID(device->GetDeviceID(), device->GetDeviceCategory(), device->GetPluginID(), std::string());
    emit SignalRemoveTransportThirdParty(device);
}

void CDeviceManager::OnTransportThirdPartyChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (corvane::IAbstractDevice* device = TransportDeviceOfRow(topLeft.parent(), topLeft.row()))
        emit SignalTransportThirdPartyChanged(device);
}

void CDeviceManager::OnSkyletDeviceInsert(const QModelIndex& parent, int first, int /*last*/)
{
    CPublicClientController* controller = Controller();
    if (!controller || !m_pSkyletModel)
        return;
    bool isNumber = false;
    const std::uint32_t id = m_pSkyletModel->index(first, 0, parent).data(CorvaGUIToolkit::DeviceIDRole).toUInt(&isNumber);
    if (!isNumber || id == kNoID)
        return;
    corvane::IAbstractDevice* device = controller->GetIDeviceByID(id, corvane::Device::CloudDevice);
    corvane::CUserConfig* users = UserConfig();
    if (device && users)
        users->AddDeviceID(id, device->GetDeviceCategory(), device->GetPluginID(), std::string());
}

void CDeviceManager::GetAllMarbDevice(std::vector<corvane::IAbstractDevice*>& devices) const
{
    devices.clear();
    CPublicClientController* controller = Controller();
    if (!controller || !m_pMarbModel)
        return;
    ForEachDeviceRow(*m_pMarbModel, CorvaGUIToolkit::DeviceGUIDRole, [&](const QVariant& guid) {
        if (corvane::IAbstractMarbDevice* device = controller->GetIDeviceByGUID(guid.toString().toStdString()))
            devices.push_back(device);
    });
}

void CDeviceManager::GetAllSkyletDevice(std::vector<corvane::IAbstractDevice*>& devices) const
{
    devices.clear();
    if (!m_pSkyletModel)
        return;
    ForEachDeviceRow(*m_pSkyletModel, CorvaGUIToolkit::DeviceIDRole, [&](const QVariant& id) {
        const Dataloom::CSkyletDeviceModel* deviceModel = m_pSkyletModel->GetSkyletDeviceModel(id.toUInt());
        if (deviceModel && deviceModel->GetDevice())
            devices.push_back(deviceModel->GetDevice());
    });
}

void CDeviceManager::GetAllTransportThirdPartyDevice(std::vector<corvane::IAbstractDevice*>& devices) const
{
    devices.clear();
    if (!m_pThirdPartyModel)
        return;
    ForEachDeviceRow(*m_pThirdPartyModel, CorvaGUIToolkit::DeviceIDRole, [&](const QVariant& id) {
        if (corvane::IAbstractDevice* device = m_pThirdPartyModel->FindDeviceByDeviceID(id.toUInt()))
            devices.push_back(device);
    });
}

void CDeviceManager::GetAllDevice(std::vector<corvane::IAbstractDevice*>& devices) const
{
    std::vector<corvane::IAbstractDevice*> transport;
    std::vector<corvane::IAbstractDevice*> skylet;
    GetAllMarbDevice(devices);
    GetAllTransportThirdPartyDevice(transport);
    GetAllSkyletDevice(skylet);
    devices.reserve(devices.size() + transport.size() + skylet.size());
    devices.insert(devices.end(), transport.begin(), transport.end());
    devices.insert(devices.end(), skylet.begin(), skylet.end());
}

void CDeviceManager::GetAllTransportThirdPartyDeviceID(std::vector<unsigned int>& ids) const
{
    ids.clear();
    std::vector<corvane::IAbstractDevice*> devices;
    GetAllTransportThirdPartyDevice(devices);
    for (const corvane::IAbstractDevice* device : devices)
        ids.push_back(device->GetDeviceID());
}

void CDeviceManager::GetAllMarbDeviceGUID(std::vector<std::string>& guids) const
{
    guids.clear();
    std::vector<corvane::IAbstractDevice*> devices;
    GetAllMarbDevice(devices);
    for (const corvane::IAbstractDevice* device : devices)
        if (const auto* marb = dynamic_cast<const corvane::IAbstractMarbDevice*>(device))
            guids.push_back(marb->GetDeviceGUID());
}

void CDeviceManager::RefreshClockDevices()
{
    std::vector<corvane::IAbstractDevice*> devices;
    GetAllMarbDevice(devices);
    std::vector<ClockDevice> clocks;
    for (const corvane::IAbstractDevice* device : devices)
        if (const auto* marb = dynamic_cast<const corvane::IAbstractMarbDevice*>(device))
            clocks.push_back({marb->GetDeviceGUID(), marb->GetDeviceName(), marb->GetPluginID(),
                              marb->GetDeviceCategory()});
    std::lock_guard<std::mutex> lock(m_clockMutex);
    m_vecClockDevices = std::move(clocks);
}

void CDeviceManager::CheckAllTime(std::vector<std::string>& succeeded, std::vector<std::string>& failed)
{
    succeeded.clear();
    failed.clear();
    std::vector<ClockDevice> devices;
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        devices = m_vecClockDevices;
    }
    for (const ClockDevice& device : devices) {
        if (!CorvaPlayWindow::DeviceInteroperate::CheckDeviceTime(device.guid)) {
            failed.push_back(device.name);
            continue;
        }
        succeeded.push_back(device.name);
        // Directly on the GUI thread, posted to it from the synchronisation thread.
        QMetaObject::invokeMethod(this, [this, device] { ReportClockSet(device); }, Qt::AutoConnection);
    }
}

void CDeviceManager::ReportClockSet(const ClockDevice& device)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowEventInformation(
        CorvaGUIToolkit::ConvertToUnicode(device.name) + QLatin1Char(' ') + tr("set time success."));
    CPublicClientController* controller = Controller();
    if (!controller)
        return;
    corvane::CameraStruct camera;
    camera.PluginID = device.pluginID;
    camera.DeviceName = device.name;
    camera.DeviceCategory = device.category;
    controller->WriteLiveViewLog(kClockSetLogType, camera);
}
