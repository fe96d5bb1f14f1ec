#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <QPointer>

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "logical/PublicInterface/DeviceCategory.h"

namespace corvane {
class IAbstractDevice;
}
namespace Dataloom {
class CIMarbDeviceManagerModel;
class CISkyletAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
}  // namespace Dataloom

// The device lists of the user interface, over the data controller's device
// models: reached through CorvaGUIToolkit::CUiSingleton<CDeviceManager>. It
// keeps the local accounts' device rights in step with the devices coming and
// going and re-announces the maker's and the transport devices. The devices
// stay the models';
// GUI thread, except CheckAllTime.
class CDeviceManager : public CorvaGUIToolkit::CStandardItemModel,
                       public CorvaGUIToolkit::CUiSingleton<CDeviceManager>
{
    Q_OBJECT

public:
    // "Automatic Synchronize Time" in the operation log: a clock the client set.
    static constexpr std::int32_t kClockSetLogType = 500;

    CDeviceManager();

    Dataloom::CIMarbDeviceManagerModel* GetMarbDeviceMgrModel() const;
    Dataloom::CITransportThirdPartyDeviceMgrModel* GetTransportThirdPartyDeviceMgrModel() const;
    // The maker's devices, in the order of the maker-device model; empty
    // without a controller or that model.
    void GetAllMarbDevice(std::vector<corvane::IAbstractDevice*>& devices) const;
    // The devices of all cloud accounts, in the order of the cloud model;
    // devices whose model holds none are left out.
    void GetAllSkyletDevice(std::vector<corvane::IAbstractDevice*>& devices) const;
    // Other makers' devices, in the order of their model.
    void GetAllTransportThirdPartyDevice(std::vector<corvane::IAbstractDevice*>& devices) const;
    // The maker's devices, then the transport devices, then the cloud devices.
    void GetAllDevice(std::vector<corvane::IAbstractDevice*>& devices) const;
    void GetAllMarbDeviceGUID(std::vector<std::string>& guids) const;
    void GetAllTransportThirdPartyDeviceID(std::vector<unsigned int>& ids) const;

    // Sets the clock of every maker device to the computer's time and names
    // them by outcome. Any thread: it works on the device list as the GUI
    // thread last saw it, and its notices and log entries go to the GUI thread.
    void CheckAllTime(std::vector<std::string>& succeeded, std::vector<std::string>& failed);

signals:
    void SignalInsertMarbDevice(const corvane::IAbstractDevice* device);
    void SignalRemoveMarbDevice(const corvane::IAbstractDevice* device);
    void SignalMarbDeviceChanged(const corvane::IAbstractDevice* device);
    void SignalInsertTransportThirdParty(const corvane::IAbstractDevice* device);
    void SignalRemoveTransportThirdParty(const corvane::IAbstractDevice* device);
    void SignalTransportThirdPartyChanged(const corvane::IAbstractDevice* device);

private slots:
    void OnMarbDeviceInsert(const QModelIndex& parent, int first, int last);
    void OnSkyletDeviceInsert(const QModelIndex& parent, int first, int last);
    void OnMarbDeviceRemove(const QModelIndex& parent, int first, int last);
    void OnMarbDeviceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnTransportThirdPartyInsert(const QModelIndex& parent, int first, int last);
    void OnTransportThirdPartyRemove(const QModelIndex& parent, int first, int last);
    void OnTransportThirdPartyChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    // What a clock pass needs of a maker device, copied on the GUI thread.
    struct ClockDevice
    {
        std::string guid;
        std::string name;
        std::string pluginID;
        corvane::Device::DeviceCategory category = corvane::Device::UnknownCategory;
    };

    corvane::IAbstractDevice* MarbDeviceOfRow(const QModelIndex& parent, int row) const;
    corvane::IAbstractDevice* TransportDeviceOfRow(const QModelIndex& parent, int row) const;
    void RefreshClockDevices();
    void ReportClockSet(const ClockDevice& device);

    QPointer<Dataloom::CIMarbDeviceManagerModel> m_pMarbModel;
    QPointer<Dataloom::CISkyletAccountMgrModel> m_pSkyletModel;
    QPointer<Dataloom::CITransportThirdPartyDeviceMgrModel> m_pThirdPartyModel;
    mutable std::mutex m_clockMutex;
    std::vector<ClockDevice> m_vecClockDevices;
};
