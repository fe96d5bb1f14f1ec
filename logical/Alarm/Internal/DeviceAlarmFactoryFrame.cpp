#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Common/InterfaceSet.h"

namespace corvane::details {

bool FindReportDevice(AbstractMarbDeviceStruct& device, int loginID)
{
    return Foundry::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStruct(device, loginID);
}

std::unique_ptr<CDeviceInfoAlarm> NewDeviceInfoAlarm(Alarm::AlarmType type, const AbstractMarbDeviceStruct& device,
                                                     const std::string& details)
{
    constexpr std::uint32_t kNone = IAlarm::kNoneID;
    return NewDeviceAlarm<CDeviceInfoAlarm>(type, device, details, kNone, std::string(), std::string(), std::string(),
                                            kNone, kNone, std::string(), kNone);
}

bool RaiseDeviceInfoAlarm(Alarm::AlarmType type, int loginID, const std::string& details)
{
    AbstractMarbDeviceStruct device;
    if (!FindReportDevice(device, loginID))
        return false;
    PushToAlarmCenter(NewDeviceInfoAlarm(type, device, details));
    return true;
}

namespace {

// The room of the last batch let go on this thread: a factory thread builds
// a batch for every report, and takes that room over instead of allocating.
thread_local std::vector<IAlarm*> t_spareRoom;

}  // namespace

CAlarmBatch::CAlarmBatch() : alarms(std::move(t_spareRoom)) {}

CAlarmBatch::~CAlarmBatch()
{
    for (IAlarm* alarm : alarms)
        delete alarm;
    alarms.clear();
    t_spareRoom = std::move(alarms);
}

void CAlarmBatch::PushAll()
{
    for (IAlarm*& alarm : alarms)
        Foundry::CSingleton<CAlarmCenter>::Instance()->PushAlarm(std::exchange(alarm, nullptr));
    alarms.clear();
}

}  // namespace corvane::details
