#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The device-exception event page, on the tab m_pTabWidgetPage3.
// Not configurable in this client yet.
class CDeviceEventConfig : public CUnconfigurableEventConfig
{
public:
    CDeviceEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
