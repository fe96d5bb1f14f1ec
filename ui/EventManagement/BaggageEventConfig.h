#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The object-removal page, camera event kind 15, on pageBaggage.
// Not configurable in this client yet.
class CBaggageEventConfig : public CUnconfigurableEventConfig
{
public:
    CBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
