#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The alarm-input event page, on the tab m_pTabWidgetPage2.
// Not configurable in this client yet.
class CAlarmInEventConfig : public CUnconfigurableEventConfig
{
public:
    CAlarmInEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
