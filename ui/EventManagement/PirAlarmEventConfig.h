#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The PIR-alarm page, camera event kind 2, on pagePir.
// Not configurable in this client yet.
class CPirAlarmEventConfig : public CUnconfigurableEventConfig
{
public:
    CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
