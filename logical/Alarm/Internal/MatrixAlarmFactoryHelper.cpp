#include "logical/Alarm/Internal/MatrixAlarmFactoryHelper.h"

#include <string>

#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/NoneObjectAlarm.h"
#include "logical/Alarm/NumberedObjectAlarms.h"
#include "logical/Alarm/SubSystemAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSubsystem.h"

namespace corvane::MatrixAlarmFactoryHelper {

namespace {

const std::string& MatrixSlot(std::size_t slot)
{
    return g_struMatrixTranslation.strSlot[slot];
}

// Room first, so that a failing append cannot lose the built alarm.
template <class AlarmClass, class... Rest>
bool AppendMatrixAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, const Rest&... rest)
{
    AbstractMarbDeviceStruct device;
    if (!details::FindReportDevice(device, loginID))
        return false;
    alarms.reserve(alarms.size() + 1);
    alarms.push_back(details::NewDeviceAlarm<AlarmClass>(type, device, rest...).release());
    return true;
}

// Hands the copy back to the manager when it goes.
struct DeviceCopy
{
    IAbstractMarbDeviceManager& manager;
    IAbstractMarbDevice* device;

    ~DeviceCopy()
    {
        if (device != nullptr)
            manager.DestroyAbstractMarbDeviceCopy(device);
    }
};

// The record of the slave of the matrix that is that sub-system on that
// board; the matrix's own record stays when none is.
void FindSubSystemDevice(IAbstractMarbDeviceManager& manager, const IAbstractMarbDevice& matrix,
                         unsigned int subSystemNo, unsigned int boardNo, AbstractMarbDeviceStruct& device)
{
    for (const std::string& guid : matrix.GetSlaveDeviceGUIDs()) {
        const DeviceCopy slave{manager, manager.CreateAbstractMarbDeviceCopy(guid)};
        if (slave.device == nullptr)
            continue;
        const auto* subsystem = dynamic_cast<const IAbstractSubsystem*>(slave.device->GetSlave());
        if (subsystem != nullptr && subsystem->GetSubSystemNo() == subSystemNo && subsystem->GetBoardNo() == boardNo) {
            slave.device->GetDeviceStruct(device);
            return;
        }
    }
}

}  // namespace

bool CreateSubBoardAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int boardNo)
{
    return AppendMatrixAlarm<CSubBoardAlarm>(alarms, loginID, type, std::uint32_t(boardNo),
                                             MatrixSlot(1) + std::to_string(boardNo));
}

bool CreateTempratureAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, bool mainBoard,
                           unsigned int boardNo, int temperature)
{
    const float degrees = static_cast<float>(temperature / 100.0);
    const std::string board = mainBoard ? MatrixSlot(0) : MatrixSlot(1) + std::to_string(boardNo);
    return AppendMatrixAlarm<CSubBoardAlarm>(alarms, loginID, type, std::uint32_t(boardNo),
                                             board + "(" + FloatToString(degrees) + ")");
}

bool CreateFanAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int fanNo)
{
    return AppendMatrixAlarm<CFanAlarm>(alarms, loginID, type, std::uint32_t(fanNo),
                                        MatrixSlot(3) + std::to_string(fanNo));
}

bool CreateSubSystemAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int subSystemNo,
                          unsigned int boardNo)
{
    IAbstractMarbDeviceManager* manager =
        Foundry::CSingleton<CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
    if (manager == nullptr)
        return false;
    AbstractMarbDeviceStruct device;
    manager->GetAbstractDeviceStruct(device, loginID);
    {
        const DeviceCopy matrix{*manager, manager->CreateAbstractMarbDeviceCopy(device.DeviceGUID)};
        if (matrix.device == nullptr)
            return false;
        FindSubSystemDevice(*manager, *matrix.device, subSystemNo, boardNo, device);
    }
    if (device.DeviceGUID.empty())
        return false;
    const std::string name = MatrixSlot(2) + std::to_string(boardNo) + "_" + std::to_string(subSystemNo);
    const std::string address = device.LoginParam.Address + ":" + std::to_string(device.LoginParam.Port);
    alarms.reserve(alarms.size() + 1);
    alarms.push_back(static_cast<CBaseAlarm*>(
        details::NewDeviceAlarm<CSubSystemAlarm>(type, device, std::uint32_t(subSystemNo), name, address).release()));
    return true;
}

bool CreateOtherAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type)
{
    return AppendMatrixAlarm<CNoneObjectAlarm>(alarms, loginID, type);
}

}  // namespace corvane::MatrixAlarmFactoryHelper
