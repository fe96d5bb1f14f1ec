#pragma once

#include "logical/PublicInterface/IAlarmCenter.h"

namespace corvane {

// The alarm-center interface over the process-wide alarm center. It holds
// nothing, so any number of instances may exist side by side.
class CAlarmCenterDelegate final : public IAlarmCenter
{
public:
    bool RegisterListener(IAlarmListener* listener) override;
    bool UnregisterListener(IAlarmListener* listener) override;
};

}  // namespace corvane
