#pragma once

#include "libFoundry/Task.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"

namespace CORVANE {

// Carries out the targets one alarm answered, on the alarm-factory loop: per
// target its alarm outputs on, then its doors opened, closed, held open and
// held closed, each list in its order. A refused action is logged by the link
// manager and the next follows; nothing is undone or retried.
class CCrossDeviceAlarmTriggerTask : public Foundry::CTask
{
public:
    explicit CCrossDeviceAlarmTriggerTask(CrossDeviceLinkCfgTargetList targets);

    void Exec() override;

private:
    // Shared with the rule cache, which never changes a record it handed out.
    CrossDeviceLinkCfgTargetList m_listTarget;
};

}  // namespace CORVANE
