#include "logical/Alarm/FerrantAlarmFactory.h"

#include <cstring>
#include <functional>
#include <vector>

#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Alarm/FerrantAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/Internal/NumberText.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"

namespace corvane {

void CFerrantAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* /*alarmer*/, char* report, unsigned int length)
{
    if (report == nullptr)
        return;
    auto task =
        std::make_unique<CFerrantAlarmTask>([this](auto& raw) { ProduceEIT(raw); });
    task->Record().command = command;
    task->Record().text.assign(report, strnlen(report, length));
    details::PostAlarmFactoryTask(std::move(task));
}

void CFerrantAlarmFactory::ProduceEIT(const RawFerrantAlarm& raw)
{
    using Foundry::StringUtil::SplitString;
    const std::vector<std::string> parts = SplitString(raw.text, "#");
    if (parts.size() < 2)
        return;
    const std::vector<std::string> head = SplitString(parts[0], "_");
    const std::vector<std::string> body = SplitString(parts[1], "_");
    if (head.size() < 3 || body.size() < 3)
        return;
    AbstractDeviceStruct device;
    if (!Foundry::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceID(
            device, static_cast<unsigned int>(FromString<int>(head[0]))))
        return;
    const bool zoneEvent = head[1] == "1";
    const std::uint32_t deviceID = static_cast<std::uint32_t>(device.DeviceID);
    const std::uint32_t objectID = zoneEvent ? static_cast<std::uint32_t>(FromString<int>(head[2])) : deviceID;
    details::PushToAlarmCenter(std::make_unique<CFerrantAlarm>(
        Alarm::AlarmType(zoneEvent ? 206000 : 205500), zoneEvent ? IAlarm::ObjectFerrantZone : IAlarm::ObjectFerrantDevice,
        deviceID, objectID, std::string(), device.DeviceName, static_cast<std::time_t>(FromString<long long>(body[2])),
        device.PluginID, body[1]));
}

}  // namespace corvane
