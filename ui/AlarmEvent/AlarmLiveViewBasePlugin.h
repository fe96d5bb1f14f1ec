#pragma once

#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"

namespace Corvane {

// The camera resolver the alarm windows hand their video windows: a camera ID
// is looked up in the client's camera tree of encoding devices. Null when
// there is no client controller, no tree yet or no such camera.
class CAlarmLiveViewBasePlugin : public CLiveViewControllerPlugin
{
public:
    ~CAlarmLiveViewBasePlugin() override = default;
    corvane::ICamera* ConverIdToPointer(unsigned int id) const override;
};

}  // namespace Corvane
