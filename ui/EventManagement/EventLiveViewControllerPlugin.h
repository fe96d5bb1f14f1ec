#pragma once

#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"

// The camera resolver an event page hands its event play window: a camera ID
// is looked up in the client's encode-group model, the camera tree the rest
// of the event configuration shows. Null when the client controller is gone,
// has no model yet, or the model holds no such camera. GUI thread.
class CEventLiveViewControllerPlugin : public CLiveViewControllerPlugin
{
public:
    ~CEventLiveViewControllerPlugin() override;
    corvane::ICamera* ConverIdToPointer(unsigned int id) const override;
};
