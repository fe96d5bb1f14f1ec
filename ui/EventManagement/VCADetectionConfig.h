#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The VCA-exception page, camera event kind 18, on pageVcaDete.
// Not configurable in this client yet.
class CVCADetectionConfig : public CUnconfigurableEventConfig
{
public:
    CVCADetectionConfig(Ui::CEventManagement& form, QWidget* parent);
};
