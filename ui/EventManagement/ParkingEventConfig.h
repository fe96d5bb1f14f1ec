#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The parking page, camera event kind 14, on pageParking.
// Not configurable in this client yet.
class CParkingEventConfig : public CUnconfigurableEventConfig
{
public:
    CParkingEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
