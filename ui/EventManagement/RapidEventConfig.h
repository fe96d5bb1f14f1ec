#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The fast-moving page, camera event kind 12, on pageRapid.
// Not configurable in this client yet.
class CRapidEventConfig : public CUnconfigurableEventConfig
{
public:
    CRapidEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
