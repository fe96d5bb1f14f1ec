#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The unattended-baggage page, camera event kind 16, on pageUnBaggage.
// Not configurable in this client yet.
class CUnBaggageEventConfig : public CUnconfigurableEventConfig
{
public:
    CUnBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
