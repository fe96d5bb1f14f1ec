#include "logical/ACCEventManage/CrossDeviceAlarmTriggerTask.h"

#include <utility>

#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/CrossDeviceLinkManager.h"

namespace CORVANE {

namespace {

// One list of a target and what is done to each number in it, in the order
// the actions run.
struct TriggerTaskAction
{
    std::vector<int> CrossDeviceLinkCfgTargetStruct::*numbers;
    bool (CCrossDeviceLinkManager::*act)(const std::string& host, int number);
};

constexpr TriggerTaskAction kTriggerTaskActions[] = {
    {&CrossDeviceLinkCfgTargetStruct::LinkAlarmOut, &CCrossDeviceLinkManager::SetAlarmOutputOpen},
    {&CrossDeviceLinkCfgTargetStruct::LinkDoorOpen, &CCrossDeviceLinkManager::SetDoorOpen},
    {&CrossDeviceLinkCfgTargetStruct::LinkDoorClose, &CCrossDeviceLinkManager::SetDoorClose},
    {&CrossDeviceLinkCfgTargetStruct::LinkDoorOpenAlways, &CCrossDeviceLinkManager::SetDoorNormallyOpen},
    {&CrossDeviceLinkCfgTargetStruct::LinkDoorCloseAlways, &CCrossDeviceLinkManager::SetDoorNormallyClose},
};

}  // namespace

CCrossDeviceAlarmTriggerTask::CCrossDeviceAlarmTriggerTask(CrossDeviceLinkCfgTargetList targets)
    : m_listTarget(std::move(targets))
{
}

void CCrossDeviceAlarmTriggerTask::Exec()
{
    CCrossDeviceLinkManager& manager = *Foundry::CSingleton<CCrossDeviceLinkManager>::Instance();
    for (const auto& target : m_listTarget) {
        if (!target)
            continue;
        for (const TriggerTaskAction& action : kTriggerTaskActions)
            for (int number : (*target).*action.numbers)
                (manager.*action.act)(target->IdTargetHost, number);
    }
}

}  // namespace CORVANE
